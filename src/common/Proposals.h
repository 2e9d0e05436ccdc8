#pragma once
// What an entry form proposes from the village settings when it comes up: the region prefix of
// the number boxes, the village's own region, the default entry of a list. A form comes up
// every time the clerk comes back to it (from a picker, a photo, another window), and coming
// back changes nothing the clerk typed or a record shows: a proposal goes only into a box that
// still waits for one.

#include <QVariant>

#include <initializer_list>
#include <vector>

class QComboBox;
class QLineEdit;

namespace proposals {

// The text into each box that is empty.
void intoEmpty(std::initializer_list<QLineEdit*> boxes, const QString& text);

// The village's own region (`Setingan` fields 1-4: village, district, regency, province) into
// the four boxes, each unless the clerk typed in it; without a settings row nothing. A form
// that shows a record's region proposes none.
void region(QLineEdit* desa, QLineEdit* kecamatan, QLineEdit* kabupaten, QLineEdit* propinsi,
            const std::vector<QVariant>& setingan);

// The entry at the position a `Setingan` field holds (counted from 0), for a list box that
// shows nothing; an empty field or a position off the list proposes nothing.
void listEntry(QComboBox* box, const std::vector<QVariant>& setingan, int field);

}  // namespace proposals
