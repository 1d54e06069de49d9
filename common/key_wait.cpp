/*
 * Loops on waitKey(); the empty starting key forces at least one read.
 */
#include "common/key_wait.hpp"

namespace common {

std::string waitReturnOrOne(Console& console) {
    std::string key;
    while (key != keys::returnKey && key != "1") key = console.waitKey();
    return key;
}

}  // namespace common
