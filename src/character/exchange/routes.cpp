/*
 * Opens the redeem-code page as a popup in the shared slot.
 */
#include "character/exchange/exchange_code_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::popupExchangeCode() {
    openInstead<ExchangeCodePopup>(Slot::Shared);
}

}  // namespace bxxl
