#include "FlashPlayer.h"

namespace gx5 {

namespace {

// Rotates the register left by one and tells whether the bit that went round was lit.
bool StepRegister(TFlashPattern& reg) {
    const bool lit = (reg & 0x8000u) != 0;
    reg = static_cast<TFlashPattern>((reg << 1) | (lit ? 1u : 0u));
    return lit;
}

} // namespace

TFlashPlayer::TFlashPlayer(TTickSource& ticks) : m_ticks(ticks) {
    m_ticks.Start();
}

void TFlashPlayer::Tick() {
    m_flash1Lit = StepRegister(m_register1);
    m_flash2Lit = StepRegister(m_register2);
}

void TFlashPlayer::Pause() {
    if (!m_running)
        return;
    m_ticks.Stop();
    m_running = false;
}

void TFlashPlayer::Resume() {
    if (m_running)
        return;
    m_ticks.Start();
    m_running = true;
}

void TFlashPlayer::Restart(TFlashPattern flash1, TFlashPattern flash2) {
    Pause();
    m_register1 = flash1;
    m_register2 = flash2;
    Resume();
}

} // namespace gx5
