// What the browser edition tells of itself under the launcher's menu and the tutor's FILE
// and PARAMETERS menus (nine rows each), in place of the terminal edition's rows.
#pragma once

#include <string>
#include <vector>

namespace web {

const std::vector<std::string>& launcherNotice();
const std::vector<std::string>& tutorNotice();

}  // namespace web
