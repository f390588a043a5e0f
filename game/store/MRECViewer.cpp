/*
 * Ties the MREC to this object's activation, testing for a loaded one just once, on enabling.
 */
#include "game/store/MRECViewer.h"

#include "game/store/AdsManager.h"

namespace kage {

void MRECViewer::OnEnable() {
    if (AdsManager::Instance && AdsManager::Instance->isMRecAdLoaded)
        AdsManager::Instance->ShowMRecAd();
}

void MRECViewer::OnDisable() {
    if (AdsManager::Instance) AdsManager::Instance->HideMRecAd();
}

}  // namespace kage
