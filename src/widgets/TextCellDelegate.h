#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class QAbstractItemModel;
class QTextLayout;
class QTextOption;

// Draws and measures table cells exactly as QStyledItemDelegate does, but
// lays each cell's text out once: the style shapes a text again for the
// column width, the row height and twice more on every paint. A text is kept
// laid out for as long as its text, font, width and text options stay the
// same; a cell the style would elide, cut or decorate is left to the style.
class TextCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The texts kept laid out at most; past it the store starts again.
    static constexpr std::size_t MaximumKeptTexts = 512;

    explicit TextCellDelegate(QObject *parent = nullptr);
    ~TextCellDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    std::size_t keptTexts() const { return laidOut_.size(); }
    // Every text laid out so far, kept or since dropped.
    std::size_t layoutsMade() const { return layoutsMade_; }

private:
    struct Key {
        QString text;
        QFont font;
        int width = 0;
        // The wrap mode, direction and alignment of the layout, and whether
        // it is kept to be drawn or only measured.
        unsigned options = 0;
        bool operator==(const Key &other) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const noexcept;
    };
    struct LaidOut {
        std::unique_ptr<QTextLayout> layout; // only for a text that is drawn
        QSize size;                          // widest line and height, rounded up
    };

    const LaidOut &laidOut(const QString &text, const QFont &font, int width, const QTextOption &option,
                           bool drawn) const;
    void watch(const QAbstractItemModel *model) const;
    void drop() const;

    mutable std::unordered_map<Key, LaidOut, KeyHash> laidOut_;
    mutable std::size_t layoutsMade_ = 0;
    mutable QPointer<const QAbstractItemModel> watched_;
    mutable std::vector<QMetaObject::Connection> watching_;
};
