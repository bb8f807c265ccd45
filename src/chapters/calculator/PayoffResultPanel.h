#pragma once

#include <QFrame>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
struct ResultFigures;

// The read-only result figures of a payoff: payoff time in years and months,
// the number of payments, the interest and the money paid, and optionally one
// more line (the average payment, or the money saved). Each field follows its
// caption in reading order, is named by it and can be reached by Tab, so a
// keyboard or screen-reader user reads the figures one by one.
class PayoffResultPanel : public QFrame {
    Q_OBJECT
public:
    // The figure fields in order: years, months, payments, interest, money
    // paid and the extra line.
    enum Field { Years, Months, TotalPayments, InterestPaid, MoneyPaid, Extra, FieldCount };

    struct Naming {
        std::array<QString, FieldCount> objectNames; // the extra one empty without an extra line
        QString subject;    // added to each accessible name: " without extra money", or empty
        QString extraName;  // the extra line's accessible name ("Average payment")
    };

    // caption: a heading line over the figures, or empty; extraLabel: the
    // label of the extra line, or empty for none.
    PayoffResultPanel(const QString &caption, const QString &extraLabel, int pixelSize, const Naming &naming,
                      QWidget *parent = nullptr);

    // Years, months, payments, interest and money paid.
    void showFigures(const ResultFigures &figures);
    void setExtraText(const QString &text);
    void clearFigures();
    // The figure fields, for painting them at once.
    QList<QWidget *> figureWidgets() const;

private:
    QLineEdit *addField(Field f, const QString &name, QLabel *caption);

    int pixelSize_;
    Naming naming_;
    std::array<QLineEdit *, FieldCount> fields_{};
};
