/*
 * Hands each member of a stored group to the table under the group's name, lit colours before
 * plain ones.
 */
#include "chapters/tables/ScheduleGroups.h"

#include "widgets/CellTable.h"
#include "platform/ToQt.h"

void AddHighlightGroup(CellTable &table, const Schedules::HighlightGroup &group)
{
    using namespace Schedules;
    for (const GroupMember &m : group.members)
        table.addToGroup(ToQt(group.name), ToQt(m.cell),
                         {FromRgb(LitGround), FromRgb(m.litInk)}, {FromRgb(PlainGround), FromRgb(m.plainInk)});
}
