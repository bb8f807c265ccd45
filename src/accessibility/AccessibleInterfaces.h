#pragma once

// The book's own accessible interfaces, for what Qt's widgets do not say by
// themselves: a chapter heading read as one line, cell tables read as
// tables (rows, columns, heading cells, highlighted cells), and figures
// shown by labels and gauges read with a name and a value, lists named by
// what they choose. One factory, installed once at start-up before any
// window is built; Qt asks it first for every object and falls back to its
// own interfaces when it declines.
//
//   ChapterHeading       -> HeadingAccessible    (role Heading, no children)
//   SpokenNotice         -> NoticeAccessible     (a notification of the application)
//   a chapter's page stack -> role Pane         (passed by, not "layered pane")
//   a label readWithin another -> PartLabelAccessible (labelled by it)
//   CellTable, or a panel
//   with a LabelTable    -> TableAccessible      (role Table, its cells)
//   a label in either    -> TableCellAccessible  (Cell / ColumnHeader)
//   an AccessibleValue   -> ValueAccessible      (name plus value: NumberLabel,
//                                               ValueLabel, PercentGauge)
//   a fixed QComboBox, or
//   one named by NameList -> ListAccessible      (what it chooses, the entry shown)
//   a QPushButton with a
//   BusyLook             -> BusyButtonAccessible (busy while its run goes)
void InstallAccessibleInterfaces();
