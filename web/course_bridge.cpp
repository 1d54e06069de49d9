/*
 * Links the tutor with the page's course script through small JavaScript functions. At the start,
 * attach registers the bridge for the tutor's events and puts the scores the course kept into the
 * folder. Later events send the current totals with the score file's text, encoded in the form
 * attach decodes.
 */
#include "course_bridge.hpp"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <string>

#include "common/console/cp437.hpp"
#include "tutor/screens/records.hpp"
#include "tutor/state.hpp"

namespace web {

namespace {

// clang-format off
EM_JS(int, courseFound, (), {
    return Module.meridoxCourse && Module.meridoxCourse.connected ? 1 : 0;
});
// A text of the course's, "name" or "kept": its length in UTF-8, then the text itself.
EM_JS(int, courseTextLength, (const char* what), {
    return lengthBytesUTF8(Module.meridoxCourse.text(UTF8ToString(what)));
});
EM_JS(void, courseTextInto, (const char* what, char* buffer, int size), {
    stringToUTF8(Module.meridoxCourse.text(UTF8ToString(what)), buffer, size);
});
// UTF8ToString copies each text into a JavaScript string, so the pointers need to stay valid only
// during the call.
EM_JS(void, courseProblemWorked, (double number, const char* area, int type, const char* response, int right,
                                  double seconds, double percent, int completed, const char* kept), {
    Module.meridoxCourse.problemWorked(number, UTF8ToString(area), type, UTF8ToString(response), right !== 0,
                                       seconds, percent, completed !== 0, UTF8ToString(kept));
});
EM_JS(void, courseScoresKept, (double percent, int completed, const char* kept), {
    Module.meridoxCourse.scoresKept(percent, completed !== 0, UTF8ToString(kept));
});
// clang-format on

std::string takeCourseText(const char* what) {
    const int length = courseTextLength(what);
    // The extra byte holds the terminating zero that stringToUTF8 writes within its size: a text
    // of 5 bytes needs a buffer of 6, and the resize then drops the zero.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    courseTextInto(what, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// The kept scores' text of the scores as they stand.
std::string keptText(tutor::Tutor& t) {
    // The file name travels with the contents because attach creates the file again under that
    // name.
    auto& c = t.console;
    return tutor::encodeKeptScores(
        {tutor::keptScoresFileName(t.scoreFileName), tutor::scoreFileText(t, c.dateText(), c.timeText())});
}

}  // namespace

void CourseBridge::attach(tutor::Tutor& t, common::FileSystem& files) {
    // This check comes first because the text functions use the course object without testing for
    // it; with no course, events is left alone.
    if (!courseFound()) return;
    // The tutor keeps a plain pointer, so the bridge must outlive it; main declares the bridge
    // outside its loop.
    t.course.events = this;
    const tutor::CourseName name = tutor::splitCourseName(common::cp437::fromUtf8(takeCourseText("name")));
    t.course.firstName = name.first;
    t.course.lastName = name.last;
    const std::string text = takeCourseText("kept");
    if (text.empty()) return;
    const auto kept = tutor::decodeKeptScores(text);
    if (!kept) {
        std::fprintf(stderr, "MERIDOX: the course's kept data is not a score file; starting without it\n");
        return;
    }
    try {
        auto writer = files.createFile(kept->fileName);
        writer->write(kept->bytes);
        writer->commit();
        // Set only after the commit, so a failed write never names a file to load.
        t.course.scoreFile = kept->fileName;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MERIDOX: the course's scores could not be put in the folder: %s\n", e.what());
    }
}

void CourseBridge::problemWorked(tutor::Tutor& t, const tutor::WorkedProblem& p) {
    const std::string& area = tutor::areaName(p.area);
    // The totals are read now, so the caller must update its counts first, as workProblemOfType
    // does. The temporary strings last until the call returns.
    courseProblemWorked(tutor::problemsCounted(t), area.c_str(), p.type, common::cp437::toUtf8(p.answer, common::cp437::Controls::Text).c_str(),
                        p.right, p.seconds, tutor::overallPercentRight(t), tutor::everyOfferedAreaWorked(t),
                        keptText(t).c_str());
}

void CourseBridge::scoresKept(tutor::Tutor& t) {
    courseScoresKept(tutor::overallPercentRight(t), tutor::everyOfferedAreaWorked(t), keptText(t).c_str());
}

}  // namespace web
