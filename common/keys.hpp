// Key texts as every terminal device delivers them, and the codes the programs test them by.
// An ordinary key is one character; an extended key is character 0 followed by its PC scan
// code. Besides the keys the programs test, the devices deliver the control keys below,
// which the console turns into events.
#pragma once

#include <string>

namespace common::keys {

// Scan codes of the extended keys.
inline constexpr int scanF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr int scanF11 = 133;
inline constexpr int scanF12 = 134;
inline constexpr int scanHome = 71;
inline constexpr int scanUp = 72;
inline constexpr int scanPageUp = 73;
inline constexpr int scanLeft = 75;
inline constexpr int scanCentre = 76;  // keypad 5 with NumLock off
inline constexpr int scanRight = 77;
inline constexpr int scanEnd = 79;
inline constexpr int scanDown = 80;
inline constexpr int scanPageDown = 81;
inline constexpr int scanInsert = 82;
inline constexpr int scanDelete = 83;
inline constexpr int scanBackTab = 15;
inline constexpr int scanCtrlLeft = 115;
inline constexpr int scanCtrlRight = 116;
inline constexpr int scanCtrlEnd = 117;
inline constexpr int scanCtrlPageDown = 118;
inline constexpr int scanCtrlHome = 119;
inline constexpr int scanCtrlPageUp = 132;
inline constexpr int scanAltDigit1 = 120;  // Alt+1 to Alt+9 are 120 to 128, Alt+0 is 129

// Not a key: the device's way of saying that the terminal is gone or the program was told
// to end (window closed, connection dropped, SIGHUP, SIGTERM). No keyboard gives it.
inline constexpr int scanHangUp = 255;

inline std::string extended(int scanCode) {
    return std::string(1, '\0') + static_cast<char>(scanCode);
}

inline bool isExtended(const std::string& key) { return key.size() == 2 && key[0] == '\0'; }

// Ordinary keys by their character code.
inline constexpr int codeBackspace = 8;
inline constexpr int codeTab = 9;
inline constexpr int codeReturn = 13;
inline constexpr int codeEscape = 27;

inline const std::string returnKey(1, static_cast<char>(codeReturn));

// Control keys, as ordinary keys.
inline constexpr char ctrlC = '\x03';          // asks to quit
inline constexpr char ctrlBackslash = '\x1c';  // asks to quit
inline constexpr char ctrlZ = '\x1a';          // suspends; handled inside the terminal device

inline const std::string hangUp = extended(scanHangUp);

// Not a key either: a typed character that code page 437 lacks (ø, Ł, €). It is never kept;
// a line input shows it as "?" for as long as it stands, so that it is not lost without a word.
inline constexpr int scanLackingLetter = 250;
inline const std::string lackingLetter = extended(scanLackingLetter);

// Ctrl-C and Ctrl-\ both lead to the program's quit question.
inline bool isQuitRequest(const std::string& key) {
    return key.size() == 1 && (key[0] == ctrlC || key[0] == ctrlBackslash);
}

}  // namespace common::keys
