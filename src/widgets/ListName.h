#pragma once

class QComboBox;
class QObject;
class QString;

// Names a drop-down list by what it chooses ("Country", "Treat as") for a
// screen reader: the list, the typing field inside an editable one (which
// takes the focus) and its drop-down. Qt on Linux names a list by its
// current entry ("USA") and leaves the name to a label relation, so the
// book's accessibility factory gives a named list an interface of its own
// whose name is the name and whose value is the entry.
void NameList(QComboBox *list, const QString &name);

// Whether NameList named `object`.
bool IsNamedList(const QObject *object);

// Makes a fixed list tell a screen reader each entry the arrow keys choose:
// Orca reads a focused list by its label alone and hears no change of its
// entry, so the new entry is told by the window's notice.
void TellChoices(QComboBox *list);
