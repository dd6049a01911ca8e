// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// hint timings through the application style.
#include "platform/HintTimings.h"

#include <QApplication>
#include <QProxyStyle>

namespace velmora {

namespace {

// A proxy that changes only the two tooltip delays and passes every other hint on to the style it
// wraps.
class HintTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 1000;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return 10;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void applyHintTimings(QApplication& app)
{
    // The application takes ownership of the style. A proxy built without a base wraps the
    // platform's default style, so a style set before this call is replaced.
    app.setStyle(new HintTimingStyle);
}

} // namespace velmora
