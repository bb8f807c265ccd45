#include "schedule/SnowballPlannerFile.h"
#include "numeric/NumberText.h"
#include "platform/Files.h"
#include "platform/ToQt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const char *const kColumns[PlannerColumnCount] = {"name", "rate", "balance", "payment", "promo rate", "promo last"};
// Version 1 files have no promotional columns; an absent one is empty.
constexpr int kFirstOptionalColumn = int(PlannerColumn::PromoApr);

QString BaselineKey(PlanBaseline baseline)
{
    return baseline == PlanBaseline::OwnPayments ? QStringLiteral("own payments") : QStringLiteral("issuer minimum");
}

// These words are stored in the file and compared exactly on reading, so rewording one makes files
// that already hold it unreadable.
QString OrderKey(PlanOrder order)
{
    switch (order) {
    case PlanOrder::HighestRate: return QStringLiteral("highest rate");
    case PlanOrder::SmallestBalance: return QStringLiteral("smallest balance");
    case PlanOrder::ReadersOrder: break;
    }
    return QStringLiteral("my order");
}

QJsonObject MonthObject(PlannerMonth m) { return {{"year", m.Year}, {"month", m.Month}}; }

std::optional<PlannerMonth> MonthFrom(const QJsonValue &v)
{
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    if (!o.value("year").isDouble() || !o.value("month").isDouble())
        return std::nullopt;
    // toInt() falls back to -1 for a number that is not whole, so a month of 6.5 becomes -1 and
    // fails the range test below, just as 13 does.
    const int year = o.value("year").toInt(-1), month = o.value("month").toInt(-1);
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        return std::nullopt;
    return PlannerMonth{year, month};
}

} // namespace

QByteArray PlannerFileBytes(const PlannerEntries &entries)
{
    QJsonArray cards;
    for (const PlannerRow &row : entries.Rows) {
        QJsonObject card;
        for (int c = 0; c < PlannerColumnCount; ++c)
            card.insert(QLatin1String(kColumns[c]), ToQt(row.Texts[std::size_t(c)]));
        cards.append(card);
    }
    QJsonObject root{{"planner", "snowball cards"},
                     {"version", PlannerFileVersion},
                     {"cards", cards},
                     {"pledge", entries.Pledge},
                     {"order", OrderKey(entries.Order)},
                     {"start", MonthObject(entries.Start)}};
    if (entries.Target)
        root.insert("target", MonthObject(*entries.Target));
    QJsonArray lumps, changes;
    for (const PlannerLumpSum &l : entries.LumpSums)
        lumps.append(QJsonObject{{"month", MonthObject(l.Month)}, {"cents", double(l.Cents)}});
    for (const PlannerPledgeChange &c : entries.PledgeChanges)
        changes.append(QJsonObject{{"from", MonthObject(c.From)}, {"pledge", c.Pledge}});
    root.insert("one-time payments", lumps);
    root.insert("pledge changes", changes);
    root.insert("comparison", BaselineKey(entries.Baseline));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

PlannerFileRead ReadPlannerFile(const QByteArray &bytes)
{
    PlannerFileRead read;
    const auto damaged = [&](const QString &what) {
        read.Error = QStringLiteral("The file is damaged (%1), so its cards cannot be read.").arg(what);
        return read;
    };
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError)
        return damaged(QStringLiteral("its text breaks off or is garbled at byte %1").arg(ToQt(PlainIntText(parse.offset))));
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("planner").toString() != QLatin1String("snowball cards")) {
        read.Error = QStringLiteral("The file does not hold cards of the snowball planner.");
        return read;
    }
    const QJsonValue version = root.value("version");
    const double number = version.toDouble(0);
    if (!version.isDouble() || number < 1 || number != std::floor(number))
        return damaged(QStringLiteral("no version number"));
    if (number > PlannerFileVersion) {
        read.Newer = true;
        read.Error = QStringLiteral("The file was written by a newer version of the planner (file version %1; "
                                    "this one reads version %2), so its cards cannot be read safely.")
                         .arg(QString::number(number, 'g', 15), ToQt(PlainIntText(PlannerFileVersion)));
        return read;
    }
    PlannerEntries e;
    const QJsonArray cards = root.value("cards").toArray();
    if (!root.value("cards").isArray() || cards.isEmpty())
        return damaged(QStringLiteral("the list of cards"));
    if (cards.size() > MaximumPlanCards) {
        read.Error = QStringLiteral("The file holds %1 cards, more than %2 cards, which is as many as the planner "
                                    "takes, so its cards cannot be read.")
                         .arg(ToQt(PlainIntText(cards.size())), ToQt(PlainIntText(MaximumPlanCards)));
        return read;
    }
    e.Rows.clear();
    for (const QJsonValue &v : cards) {
        if (!v.isObject())
            return damaged(QStringLiteral("a card"));
        PlannerRow row;
        for (int c = 0; c < PlannerColumnCount; ++c) {
            const QJsonValue cell = v.toObject().value(QLatin1String(kColumns[c]));
            if (c >= kFirstOptionalColumn && cell.isUndefined())
                continue;
            if (!cell.isString())
                return damaged(QStringLiteral("a card's %1").arg(QLatin1String(kColumns[c])));
            if (c == 0 && cell.toString().size() > MaximumCardNameLength &&
                cell.toString().toUcs4().size() > MaximumCardNameLength) {
                read.Error = QStringLiteral("Card %1's name in the file is longer than the %2 characters a card's name "
                                            "may have, so its cards cannot be read.")
                                 .arg(ToQt(PlainIntText(std::int64_t(e.Rows.size()) + 1)),
                                      ToQt(PlainIntText(MaximumCardNameLength)));
                return read;
            }
            row.Texts[std::size_t(c)] = cell.toString().toStdString();
        }
        e.Rows.push_back(std::move(row));
    }
    const QJsonValue pledge = root.value("pledge");
    if (!pledge.isDouble() || pledge.toInt(-1) < 0 || pledge.toInt(-1) > MaximumPledge)
        return damaged(QStringLiteral("the pledge"));
    e.Pledge = pledge.toInt();
    const QString order = root.value("order").toString();
    bool known = false;
    for (PlanOrder o : {PlanOrder::HighestRate, PlanOrder::SmallestBalance, PlanOrder::ReadersOrder})
        if (order == OrderKey(o)) {
            e.Order = o;
            known = true;
        }
    if (!known)
        return damaged(QStringLiteral("the order"));
    const std::optional<PlannerMonth> start = MonthFrom(root.value("start"));
    if (!start)
        return damaged(QStringLiteral("the start month"));
    e.Start = *start;
    if (root.contains("target")) {
        e.Target = MonthFrom(root.value("target"));
        if (!e.Target)
            return damaged(QStringLiteral("the target month"));
    }
    // Version 2: one-time payments, pledge changes and the comparison.
    const QJsonValue lumps = root.value("one-time payments"), changes = root.value("pledge changes");
    if (!lumps.isUndefined()) {
        if (!lumps.isArray() || std::size_t(lumps.toArray().size()) > MaximumPlanExtras)
            return damaged(QStringLiteral("the one-time payments"));
        for (const QJsonValue &v : lumps.toArray()) {
            const std::optional<PlannerMonth> month = MonthFrom(v.toObject().value("month"));
            const QJsonValue cents = v.toObject().value("cents");
            const double c = cents.toDouble(-1);
            if (!month || !cents.isDouble() || c < 1 || c > double(MaximumLumpSumCents) || c != std::floor(c))
                return damaged(QStringLiteral("a one-time payment"));
            e.LumpSums.push_back({*month, static_cast<std::int64_t>(c)});
        }
    }
    if (!changes.isUndefined()) {
        if (!changes.isArray() || std::size_t(changes.toArray().size()) > MaximumPlanExtras)
            return damaged(QStringLiteral("the pledge changes"));
        for (const QJsonValue &v : changes.toArray()) {
            const std::optional<PlannerMonth> from = MonthFrom(v.toObject().value("from"));
            const QJsonValue p = v.toObject().value("pledge");
            if (!from || !p.isDouble() || p.toInt(-1) < 0 || p.toInt(-1) > MaximumPledge)
                return damaged(QStringLiteral("a pledge change"));
            e.PledgeChanges.push_back({*from, p.toInt()});
        }
    }
    if (root.contains("comparison")) {
        const QString key = root.value("comparison").toString();
        if (key == BaselineKey(PlanBaseline::OwnPayments))
            e.Baseline = PlanBaseline::OwnPayments;
        else if (key != BaselineKey(PlanBaseline::IssuerMinimum))
            return damaged(QStringLiteral("the comparison"));
    }
    read.Entries = std::move(e);
    return read;
}

PlannerFileRead ReadPlannerFileAt(Files &files, const QString &path)
{
    const FileRead file = files.readFile(path, PlannerFileMaxBytes);
    if (!file.Error.isEmpty())
        return {std::nullopt, file.Error};
    return ReadPlannerFile(file.Bytes);
}

PlannerFileRead ReadKeptPlannerFile(Files &files, const QString &path)
{
    const FileRead file = files.readKeptFile(path, PlannerFileMaxBytes);
    if (!file.Error.isEmpty())
        return {std::nullopt, file.Error};
    return ReadPlannerFile(file.Bytes);
}
