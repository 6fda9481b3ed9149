// The yardstick for the program's own start-up and playing figures: the least a Qt Widgets
// program can do to show a window of the simulator's size. A fixed black 608 x 434 window
// with one label, titled "Bare Window". With --play it also does the simulator's work on
// every 62 ms tick: three lamp pictures switch on every other step and a 6 x 4 mark moves
// one column along a row of sixteen.
// Usage: gx5_bare_window [--play]
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

#include "model/FlashPattern.h"

namespace {

constexpr int kWidth = 608;
constexpr int kHeight = 434;
constexpr int kMarkWidth = 6;
constexpr int kMarkHeight = 4;
constexpr int kColumns = 16;
constexpr int kColumnStep = 13;

// Paints only the mark that leaves and the one that comes, as the simulator's marks do.
class TMark final : public QWidget {
public:
    explicit TMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(28, 318, kColumns * kColumnStep, kMarkHeight);
    }

    void Next() {
        update(Rect(m_column));
        m_column = (m_column + 1) % kColumns;
        update(Rect(m_column));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(Rect(m_column), QColor(0, 255, 0));
    }

private:
    static QRect Rect(int column) { return {column * kColumnStep, 0, kMarkWidth, kMarkHeight}; }
    int m_column = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool play = application.arguments().contains(QStringLiteral("--play"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.setFixedSize(kWidth, kHeight);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("Bare Window"), &window);
    label->move(12, 8);

    QTimer timer;
    std::array<QLabel*, 3> lamps{};
    TMark* mark = nullptr;
    if (play) {
        const std::array<std::pair<const char*, QPoint>, 3> pictures = {{
            {":/bare/strobe-left.png", {41, 168}},
            {":/bare/strobe-right.png", {315, 208}},
            {":/bare/strobe-centre.png", {212, 148}},
        }};
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            lamps[i] = new QLabel(&window);
            lamps[i]->setPixmap(QPixmap(QString::fromLatin1(pictures[i].first)));
            lamps[i]->move(pictures[i].second);
        }
        mark = new TMark(&window);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &window, [&, step = 0]() mutable {
            ++step;
            for (QLabel* lamp : lamps)
                lamp->setVisible(step % 2 == 0);
            mark->Next();
        });
        timer.start(gx5::kStepMilliseconds);
    }
    window.show();
    return application.exec();
}
