// Any bytes as the planner's kept cards file.
//
// Properties: no exception gets out; a file that is read holds 1 to
// MaximumPlanCards cards, every name within MaximumCardNameLength
// characters, a pledge from 0 to MaximumPledge and calendar months that
// exist; a file that is refused says why; the cards read, written again,
// read back to the same cards, and writing those gives the same bytes.

#include "FuzzSupport.h"

#include "schedule/SnowballPlannerFile.h"

#include <QList>
#include <QString>

namespace {

bool IsMonth(const PlannerMonth &m) { return m.Year >= 1 && m.Year <= 9999 && m.Month >= 1 && m.Month <= 12; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::AsText(data, size);
    const QByteArray bytes(input.data(), static_cast<qsizetype>(input.size()));
    const PlannerFileRead read = ReadPlannerFile(bytes);
    if (!read.Entries) {
        FUZZ_CHECK(!read.Error.isEmpty(), input);
        return 0;
    }
    const PlannerEntries &e = *read.Entries;
    FUZZ_CHECK(read.Error.isEmpty() && !read.Newer, input);
    FUZZ_CHECK(!e.Rows.empty() && e.Rows.size() <= std::size_t(MaximumPlanCards), input);
    for (const PlannerRow &row : e.Rows)
        FUZZ_CHECK(QString::fromStdString(row[PlannerColumn::Name]).toUcs4().size() <= MaximumCardNameLength, input);
    FUZZ_CHECK(e.Pledge >= 0 && e.Pledge <= MaximumPledge, input);
    FUZZ_CHECK(IsMonth(e.Start) && (!e.Target || IsMonth(*e.Target)), input);

    const QByteArray written = PlannerFileBytes(e);
    const PlannerFileRead again = ReadPlannerFile(written);
    FUZZ_CHECK(again.Entries.has_value(), input);
    FUZZ_CHECK(*again.Entries == e, input);
    FUZZ_CHECK(PlannerFileBytes(*again.Entries) == written, input);
    return 0;
}
