/*
 * Shows and closes the record list through its slot.
 */
#include "pastimes/records/guess_fist_record_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::showGuessFistRecord(RecordKind kind) {
    openInstead<GuessFistRecordLayer>(Slot::GuessFistRecord, kind);
}

void LayerManage::closeGuessFistRecord() {
    closeSlot(Slot::GuessFistRecord);
}

// Closes the slot's list, then gives the caller a new one without putting it in the slot.
std::shared_ptr<Screen> LayerManage::getGuessFistRecordLayer(RecordKind kind) {
    closeGuessFistRecord();
    return engine::make<GuessFistRecordLayer>(kind);
}

}  // namespace bxxl
