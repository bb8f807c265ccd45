#pragma once

#include "order/OrderPricing.h"
#include "order/OrderPrintout.h"

#include <QDialog>

class Platform;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class ShowingTracker;
class ValueLabel;

// The mail-order form for Kestrune: the reader's name and address, the
// quantity, the order priced as it is typed, and Print, which prints the
// filled-in form as one page to mail with a check. One form serves the
// whole run: it is shown modally any number of times and keeps the name
// and address between showings; every showing starts again at one copy.
//
// Controls carry their object names (Name, Address1, ..., EditQty, PCost ..
// PTotal, BitBtn1 "Done", BitBtn2 "Print", PrintStatus, lblPrintStatus).
class TOrderForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TOrderForm1(Platform &platform, QWidget *parent = nullptr);

    static constexpr int FormWidth = 632;
    static constexpr int FormHeight = 453;

    const OrderPricing &pricing() const { return pricing_; }
    // What the printout takes from the form now.
    OrderSheet Printout() const;
    static MakerTexts Maker();

    void InitOrder();
    void RecalcAll();
    void ApplyQuantity();
    void BitBtn2Click(); // Print

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildEntryFields();
    void buildPriceBox();
    void buildInformationBox();
    void buildPayeeBox();
    void buildButtons();
    void buildPrintStatus();
    void showPrices();
    void StateExit();
    void RecalcTax();
    void RecalcShipping();

    Platform &platform_;
    OrderPricing pricing_;
    ShowingTracker *showings_ = nullptr;

    QLineEdit *Name = nullptr;
    QLineEdit *Address1 = nullptr;
    QLineEdit *Address2 = nullptr;
    QLineEdit *City = nullptr;
    QComboBox *State = nullptr;
    QLineEdit *ZipCode = nullptr;
    QComboBox *Country = nullptr;
    QLineEdit *Phone = nullptr;
    QLineEdit *EditQty = nullptr;
    QList<QPair<QLabel *, QWidget *>> fieldLabels_;
    ValueLabel *pricePanels_[PricePanelCount] = {};
    QLabel *invoiceHeading_ = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QFrame *PrintShadow = nullptr;
    QFrame *PrintStatus = nullptr;
    QLabel *PrintStatusTitle = nullptr;
    QLabel *lblPrintStatus = nullptr;
};
