#include "game/boot/MRECLoading.h"

namespace kage {

void MRECLoading::OnEnable() {
    // Re-enabling the component alone does not stop a run; a new one starts from zero.
    StopAllCoroutines();
    StartCoroutine(loading.FakeLoadingRoutine());
}

}  // namespace kage
