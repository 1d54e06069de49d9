#include <array>

#include "common/key_wait.hpp"
#include "tutor/screens/work_frame.hpp"
#include "tutor/study/study.hpp"

namespace tutor {

namespace {

// [category 1..10][row 1..4], stored from index 0.
const std::array<std::array<std::string, 4>, categoryCount> conceptNotes = {{
    {{  // NUMBER
        " Number problems usually involve relationships that can ",
        " be expressed with blanks labeled with the names as they",
        " are given in the problems - like one number and another -",
        " each problem presents a different type relationship."
    }},
    {{  // AGE
        " Age problems should be solved using the chart as shown ",
        " below. LET X = what you know the least amount about.",
        "        NAME |  AGE NOW  |   CHANGE   |  RELATIONSHIP",
        "     and fill in each person's information underneath."
    }},
    {{  // GEOMETRY
        " The KEY CONCEPT in working geometry problems is to know",
        " which formula you will need. You need to know geometry ",
        " facts like angles in a triangle = 180 degress etc. Then",
        " you should draw and label figures to help your thinking."
    }},
    {{  // MOTION
        " The most important KEY CONCEPT in motion problems is to",
        " draw diagrams showing DISTANCE #1 and DISTANCE #2 to see",
        " if they are going in the same direction or opposite, and",
        " then use the distance chart DISTANCE = RATE X TIME."
    }},
    {{  // MIXTURE
        " There are two KEY concepts in mixture problems:",
        "  Cost #1 X Mix #1 + Cost #2 X Mix #2 = Cost #3 X Mix #3",
        " is one, and the other involves percent of mixtures and",
        " you need to use the same type percent in each."
    }},
    {{  // COIN
        " KEY CONCEPT for coin problems is that each number of coin",
        " needs to be multiplied by its value, and the money total",
        " becomes the equation.  <<EXAMPLE: a nickel is worth .05,",
        " X+2 nickels would be worth .05(X + 2) >>."
    }},
    {{  // INVESTMENT
        " Investments have percents that need to be changed to the",
        " correct decimal equivalents. You also multiply the rate",
        " of each investment amount by the decimal percent and the",
        " sum of the interests becomes the equation."
    }},
    {{  // PERCENT
        " Percent problems involve interest, amount, margins, profits,",
        " discounts and increase/decrease. I=PRT is the interest",
        " formula. A=I+P is the amount formula. Most other percent",
        " problems can be solved by using proportions."
    }},
    {{  // WORK
        " The KEY CONCEPT in work problems is to set up two fractions",
        " that = 1 (THE WHOLE JOB) and the numerator of each of the",
        " fractions is the time together, and each denominator is the",
        " time each would work alone."
    }},
    {{  // LEVER
        " Lever problems involve a FULCRUM ( balancing point ) and",
        " the KEY CONCEPT involves using the formula",
        "     LENGTH #1 X WEIGHT #1 = LENGTH #2 X WEIGHT #2   ",
        " where you substitute values and solve correctly."
    }},
}};

}  // namespace

const std::string& conceptNote(int category, int row) {
    static const std::string empty;
    if (category < 1 || category > categoryCount || row < 1 || row > 4) return empty;
    return conceptNotes[static_cast<size_t>(category - 1)][static_cast<size_t>(row - 1)];
}

void showKeyConcept(Tutor& t, int category) {
    auto& c = t.console;
    // The note stands in a light band over the work area, one blank band row before each row.
    c.reverse();
    c.setViewport(common::layout::workAreaTop, common::layout::workAreaBottom);
    c.clearViewport();
    t.counters.currentCategory = category;
    for (int r = 1; r <= 4; ++r) {
        c.print("");
        c.print(conceptNote(category, r));
    }
    c.resetViewport();
    c.normal();

    t.messages(1) = "     Read the message to find out what " + t.categories.categoryName(category) +
                    " are all about." + t.strings.lineBreak +
                    "             You should study each example before working them." + t.strings.lineBreak +
                    "               " + t.messages(2);
    // Too long for the rest of row 19, so it starts on row 20 and the sun row stays whole.
    c.printAt(19, 2, t.messages(1));
    common::waitReturnOrOne(t.console);
}

}  // namespace tutor
