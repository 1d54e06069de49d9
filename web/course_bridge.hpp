// The page in a course of a learning management system: what the page's course script
// (scorm.js) found at load is handed to the tutor at its start, and the tutor's events go
// back to it. Without a course nothing here changes the tutor.
#pragma once

#include "common/console/devices.hpp"
#include "tutor/course_link.hpp"

namespace web {

class CourseBridge : public tutor::CourseEvents {
public:
    // When the page runs in a course: the course's name goes to the name entry, and the
    // scores the course kept are written into the folder for the tutor to load after it;
    // the tutor's events come here. Kept scores that cannot be read or written are told
    // on the console and the tutor starts without them.
    void attach(tutor::Tutor& t, common::FileSystem& files);

    void problemWorked(tutor::Tutor& t, const tutor::WorkedProblem& problem) override;
    void scoresKept(tutor::Tutor& t) override;
};

}  // namespace web
