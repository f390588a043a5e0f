/*
 * Turns a count and a total into a bar fill and a percentage label; both public methods go through
 * Show, which skips a widget that is not set.
 */
#include "game/localization/ProgressBarController.h"

#include <cstdio>

namespace kage {
namespace {

// A single-precision value in its general form: up to seven significant digits ("75").
std::string GeneralNumber(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace

void ProgressBarController::ValueChange(int value, int totalvalue) {
    // Both operands are converted before dividing, since integer division would turn 3 of 4 into
    // 0.
    const float fraction = static_cast<float>(value) / static_cast<float>(totalvalue);
    Show(fraction, GeneralNumber(fraction * 100.0f) + "%");
}

void ProgressBarController::ProgressComplete() {
    Show(1.0f, "100%");
}

void ProgressBarController::Show(float fraction, const std::string& label) {
    if (progressbar) progressbar->SetFillAmount(fraction);
    if (progressValue) progressValue->text = label;
}

}  // namespace kage
