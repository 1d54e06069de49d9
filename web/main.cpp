// The browser page's program: the launcher, which starts the tutor in its place; quitting
// either brings the launcher back to its start, as the page has nowhere else to go.

#include "common/browser/browser_devices.hpp"
#include "course_bridge.hpp"
#include "edition_notices.hpp"
#include "launcher/launcher.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/shell/shell.hpp"
#include "tutor/state.hpp"

namespace {

// Unwinds the launcher when its MERIDOX entry starts the tutor.
struct TutorStart {};

}  // namespace

int main() {
    common::openStoredFolder("/MERIDOX");
    common::BrowserDevices d;
    web::CourseBridge course;
    // Each program gets a fresh console, as a program started anew would.
    for (;;) {
        bool startTutor = false;
        try {
            common::Console console{d.terminal, d.printer, d.files, d.clock};
            launcher::runLauncher(console, [] { throw TutorStart{}; }, web::launcherNotice());
        } catch (const TutorStart&) {
            startTutor = true;
        } catch (const common::ProgramEnd&) {
        } catch (const common::HangUp&) {
        }
        if (!startTutor) continue;
        try {
            common::Console console{d.terminal, d.printer, d.files, d.clock};
            tutor::Tutor tutor(console);
            tutor.editionNotice = web::tutorNotice();
            course.attach(tutor, d.files);
            try {
                tutor::startTutor(tutor);
            } catch (const common::HangUp&) {
                // The page is being closed: results not yet saved go to a new score file.
                tutor::saveAfterHangUp(tutor);
            }
        } catch (const common::ProgramEnd&) {
        }
    }
}
