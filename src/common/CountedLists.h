#pragma once
// The lookup lists of setting.mdb into whose counters the statistical reports count the
// residents they find, and how the recap workbook prints them. One description, read by the
// runs that fill the counters and by the recap that reads them back.
//
//   for (const counting::CountedList& l : counting::countedLists()) ...   // ten, run order
//   for (int b = 0; b < counting::kRecapBlocks; ++b) ...                  // the first nine

#include <vector>

namespace counting {

// How a list row's field is matched against the resident's field.
enum class Match {
    NoCase,        // the same whole text, letter case aside; nothing trimmed
    Exact,         // the same whole text
    FirstLetter,   // the same first character, letter case aside
    PlacePlusOne,  // the resident's number (a place counted from 0) plus 1 = the row's number
};

struct CountedList {
    const char* table;    // of setting.mdb
    int matchField;       // of the list
    int residentField;    // of the register
    Match match;
    int laki, perempuan, lain;   // counters: sex exactly "L", exactly "P", anything else
    const char* title;    // the recap block's title
    int nameField;        // of the list: what the recap shows in column 2
};

// The ten lists in the order they are counted: sex, religion, schooling, occupation, marital
// status, blood group, front title, back title, position in the family, special condition.
const std::vector<CountedList>& countedLists();

// The recap prints the first nine; the special conditions keep their counters unprinted.
inline constexpr int kRecapBlocks = 9;

}  // namespace counting
