#include "LazyIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace gx5 {

namespace {

// Stands in for a standard icon of the style and asks the style for it at the first use.
class TLazyStandardIconEngine final : public QIconEngine {
public:
    TLazyStandardIconEngine(const QStyle* style, QStyle::StandardPixmap which,
                            const QWidget* widget)
        // QPointer holds only non-const objects; neither is changed through it.
        : m_style(const_cast<QStyle*>(style)), m_which(which),
          m_widget(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Asked while a button is laid out, long before it is drawn; a style's standard icon is
    // not null, so the answer need not read it.
    bool isNull() override { return m_read && m_icon.isNull(); }
    QIconEngine* clone() const override { return new TLazyStandardIconEngine(*this); }

private:
    QIcon& Icon() {
        if (!m_read) {
            if (m_style)
                m_icon = m_style->standardIcon(m_which, nullptr, m_widget);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    QIcon m_icon;
    bool m_read = false;
};

} // namespace

TLazyIconStyle::TLazyIconStyle(QStyle* style) : QProxyStyle(style) {}

QIcon TLazyIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (option) // not kept beyond this call
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new TLazyStandardIconEngine(baseStyle(), standardIcon, widget));
}

} // namespace gx5
