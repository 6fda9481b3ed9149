#include "FlashPlayer.h"

namespace gx5 {

namespace {

// Rotates the register left by one and tells whether the bit that went round was lit.
bool StepRegister(TFlashPattern& reg) {
    const bool lit = (reg & 0x8000u) != 0;
    reg = static_cast<TFlashPattern>((reg << 1) | (lit ? 1u : 0u));
    return lit;
}

TFlashPattern RotateRight(TFlashPattern reg, int places) {
    places %= kStepCount;
    return static_cast<TFlashPattern>((reg >> places) | (reg << (kStepCount - places)));
}

} // namespace

TFlashPlayer::TFlashPlayer(TTickSource& ticks) : m_ticks(ticks) {
    m_ticks.Start();
}

void TFlashPlayer::Tick() {
    m_flash1Lit = StepRegister(m_register1);
    m_flash2Lit = StepRegister(m_register2);
    m_shownStep = m_shownStep % kStepCount + 1;
}

void TFlashPlayer::Pause() {
    if (!m_running)
        return;
    if (TicksWanted())
        m_ticks.Stop();
    m_running = false;
}

void TFlashPlayer::Resume() {
    if (m_running)
        return;
    m_running = true;
    if (TicksWanted())
        m_ticks.Start();
}

void TFlashPlayer::Restart(TFlashPattern flash1, TFlashPattern flash2) {
    Pause();
    m_register1 = flash1;
    m_register2 = flash2;
    m_shownStep = 0;
    Resume();
}

void TFlashPlayer::SetSpeed(TSpeed speed) {
    if (speed == m_speed)
        return;
    m_speed = speed;
    m_ticks.SetInterval(IntervalMs());
}

void TFlashPlayer::Hold() {
    if (m_held)
        return;
    if (TicksWanted())
        m_ticks.Stop();
    m_held = true;
}

void TFlashPlayer::Release() {
    if (!m_held)
        return;
    m_held = false;
    if (TicksWanted())
        m_ticks.Start();
}

void TFlashPlayer::StepForward() {
    if (m_held)
        Tick();
}

void TFlashPlayer::StepBack() {
    if (!m_held)
        return;
    // The registers have turned once for every step shown since the restart. Turn them back
    // to just before the wanted step, and let a tick show it.
    const int wanted = m_shownStep <= 1 ? kStepCount : m_shownStep - 1;
    const int back = (m_shownStep - (wanted - 1) + kStepCount) % kStepCount;
    m_register1 = RotateRight(m_register1, back);
    m_register2 = RotateRight(m_register2, back);
    m_shownStep = wanted - 1;
    Tick();
}

} // namespace gx5
