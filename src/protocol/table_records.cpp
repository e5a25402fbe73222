/*
 * Reads and writes an item whose tail depends on value4: type 2 carries one list, type 10 two,
 * other types only a count. Both directions branch alike, so a change to one must be mirrored in
 * the other.
 */
#include "protocol/table_records.h"

#include "protocol/wire.h"

namespace bxxl {
namespace {

constexpr int32_t effectItemType = 2;
constexpr int32_t blueprintType = 10;

bool carriesEffects(const ItemData_NET& item) {
    return item.value4 == effectItemType || item.value4 == blueprintType;
}

}  // namespace

CInputStream& operator>>(CInputStream& in, ItemData_NET& item) {
    in >> item.itemId >> item.name >> item.value3 >> item.value4 >> item.value5 >> item.value6 >> item.text7 >>
        item.pictureKey;
    if (carriesEffects(item)) {
        item.effects = readList<STR_NUM>(in);
    } else {
        read<int32_t>(in);  // the count is always sent, but no entries follow it
    }
    // Other types send nothing here, not even a count, so reading one would eat into whatever
    // follows the item.
    if (item.value4 == blueprintType) item.products = readList<STR_NUM>(in);
    return in;
}

COutputStream& operator<<(COutputStream& out, const ItemData_NET& item) {
    out << item.itemId << item.name << item.value3 << item.value4 << item.value5 << item.value6 << item.text7
        << item.pictureKey;
    // Effects held by an item of another type are not sent.
    writeList(out, carriesEffects(item) ? std::span(item.effects) : std::span<const STR_NUM>());
    if (item.value4 == blueprintType) writeList(out, item.products);
    return out;
}

}  // namespace bxxl
