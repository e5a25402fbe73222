/*
 * Turns a fight record from the wire into the popup's data, taking the player from fields 10 to 19
 * and the opponent from 20 to 29.
 */
#include "protocol/display/fight_result_data.h"

#include "protocol/display/name_text.h"
#include "protocol/social_records.h"

namespace bxxl {

FightResultData FightResultData::from(const FightResultData_NET& record, FightKind kind) {
    // Only a value2 of exactly 1 means dodged, but any value5 other than 0 means won, so 2 counts
    // as a win.
    return {
        .dodged = record.value2 == 1,
        .won = record.value5 != 0,
        .silver = record.amount6,
        .blood = record.value7,
        .experience = record.value9,
        .player = {record.value10, cutName(record.text12), record.value13, record.value14, record.value15,
                   record.value16, record.text17, record.text18, record.text19},
        .opponent = {record.value20, cutName(record.text22), record.value23, record.value24, record.value25,
                     record.value26, record.text27, record.text28, record.text29},
        .kind = kind,
    };
}

}  // namespace bxxl
