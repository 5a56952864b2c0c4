/*
 * Reads a board entry field by field through the BoardEntry helpers. A text that they do not
 * deliver becomes an empty string, and `rank` is not taken from the entry but starts at 0.
 */
#include "arena/extras/ItemRankData.h"

#include "arena/rank/BoardEntry.h"

namespace tilewyrm {

ItemRankData::ItemRankData(const Json& entry)
    : id(BoardEntry::SmallNumber(entry, "pm_id")),
      nickname(BoardEntry::Text(entry, "pm_nickname").value_or("")),
      ceng(BoardEntry::Number(entry, "pm_ceng")),
      time(BoardEntry::Number(entry, "pm_time")),
      scode(BoardEntry::Text(entry, "pm_scode").value_or("")),
      type(BoardEntry::SmallNumber(entry, "pm_type")),
      end(BoardEntry::Number(entry, "pm_end")),
      paiming(BoardEntry::Number(entry, "pm_paiming")),
      ext1(BoardEntry::Text(entry, "pm_ext1").value_or("")),
      ext2(BoardEntry::Text(entry, "pm_ext2").value_or("")) {}

}  // namespace tilewyrm
