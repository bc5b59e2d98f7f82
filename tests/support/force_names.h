#pragma once
// Names a user may give an other external force on its page (at most 20
// characters, the blanks around them dropped), chosen for the bytes that the
// files carrying them treat specially: apostrophes and double quotes that
// open a quoted value, '$' that opens a label, commas and blanks that part
// values, double-byte characters whose second byte is a backslash, and the
// longest name that every file keeps whole (20 bytes).

namespace test_support {

inline constexpr const char* kForceNames[] = {
    "'Q",    "'",       "'外力'", "\"Q\"", "\"",     "A $B", "$1",         "$",
    "$名称", "外力 $1", "a,b",    ",",     "a b  c", "ソ表", "ＡＢ　外力", "12345678901234567890",
};

}  // namespace test_support
