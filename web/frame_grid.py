"""The lamps' timing checked without the wall clock: every frame the page draws is recorded with
the time the page gave its core and the step the core then shows, and the lamps drawn are
compared with the step. A busy machine may draw frames late or skip steps; it never moves the
grid, so the check is that one grid of 62 ms steps explains every frame, whatever their
spacing, and that the steps come in order.
"""

STEP_MS = 62
CYCLE_MS = 16 * STEP_MS

# Run in the page (as a promise, resolved with JSON): records [time, step, flash1 lit, flash2
# lit, Flash 1 lamp drawn lit, Flash 2 lamp drawn lit] for every frame until every step has
# been shown and step 1 has come round `cycles` times, or `seconds` have passed. The lamps
# drawn are read at the start of a frame: what the frame before drew.
RECORD = """new Promise((done) => {
    const cycles = %(cycles)d, seconds = %(seconds)d;
    const core = window.gx5.core, advance = core.advanceTo;
    const drawn = (id) => document.getElementById(id).dataset.lit === "true";
    const frames = [], seen = new Set();
    let rounds = 0;
    const finish = () => { delete core.advanceTo; done(JSON.stringify(frames)); };
    const limit = setTimeout(finish, seconds * 1000);
    core.advanceTo = function (time) {
        const before = [drawn("Image5"), drawn("Image1")];
        const given = advance.call(core, time);
        const step = core.shownStep();
        if (step === 1 && (frames.length === 0 || frames[frames.length - 1][1] !== 1))
            rounds += 1;
        seen.add(step);
        frames.push([time, step, core.flash1Lit(), core.flash2Lit(), before[0], before[1]]);
        if (seen.size >= 16 && rounds > cycles) {
            clearTimeout(limit);
            finish();
        }
        return given;
    };
})"""


def record_script(cycles=2, seconds=60):
    return RECORD % {"cycles": cycles, "seconds": seconds}


def check(test, frames, flash1_steps, flash2_steps):
    """frames as RECORD gives them; the steps (1 to 16) on which each channel is lit."""
    shown = [f for f in frames if f[1] > 0]
    test.assertTrue(shown, "no step was shown")
    test.assertGreaterEqual(len({f[1] for f in shown}), 16, "not every step was shown")
    for time, step, flash1, flash2, _, _ in shown:
        test.assertEqual((flash1, flash2), (step in flash1_steps, step in flash2_steps),
                         f"step {step} at {time:.1f} ms")
    # What a frame drew is what the core showed at the frame before.
    for earlier, later in zip(frames, frames[1:]):
        test.assertEqual((later[4], later[5]), (earlier[2], earlier[3]),
                         f"the lamps drawn after {earlier[0]:.1f} ms")
    # Step s is shown from (16n + s) steps after the start to the step after: each frame
    # bounds the start's phase in the cycle to a window of one step. One grid explains all
    # frames when every window overlaps, that is when the phases lie within one step.
    phases = sorted((time - step * STEP_MS) % CYCLE_MS for time, step, *_ in shown)
    gaps = [later - earlier for earlier, later in zip(phases, phases[1:])]
    gaps.append(phases[0] + CYCLE_MS - phases[-1])
    spread = CYCLE_MS - max(gaps)
    test.assertLess(spread, STEP_MS + 0.5, "the frames fit no single grid of 62 ms steps")
    # In order: from a frame to the next, the step moves on as far as the time between them.
    for (t0, s0, *_), (t1, s1, *_) in zip(shown, shown[1:]):
        test.assertGreaterEqual(t1, t0)
        ticks = (t1 - t0) / STEP_MS
        test.assertIn((s1 - s0) % 16, {int(ticks) % 16, (int(ticks) + 1) % 16},
                      f"from step {s0} at {t0:.1f} ms to step {s1} at {t1:.1f} ms")
