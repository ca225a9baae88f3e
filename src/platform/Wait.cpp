#include "platform/Wait.h"

#include "platform/TestHarness.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace platform {

void PumpEvents()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PumpEventsFor(double seconds)
{
    if (IsTestMode() || seconds <= 0) {
        PumpEvents();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 total = static_cast<qint64>(seconds * 1000.0);
    for (;;) {
        const qint64 left = total - clock.elapsed();
        if (left <= 0)
            break;
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents,
                                            static_cast<int>(left < 10 ? left : 10));
        QThread::msleep(left < 5 ? static_cast<unsigned long>(left) : 5);
    }
    PumpEvents();
}

void Beep()
{
    if (IsTestMode()) {
        testing::CountBeep();
        return;
    }
    QApplication::beep();
}

namespace {
struct HeldRefusals {
    int holders = 0;
    bool refused = false;
};

HeldRefusals& Held()
{
    static HeldRefusals h;
    return h;
}
} // namespace

void BeepRefusedCharacter()
{
    if (Held().holders > 0)
        Held().refused = true;
    else
        Beep();
}

RefusalsBeepOnce::RefusalsBeepOnce() { ++Held().holders; }

RefusalsBeepOnce::~RefusalsBeepOnce()
{
    if (--Held().holders > 0 || !Held().refused)
        return;
    Held().refused = false;
    Beep();
}

} // namespace platform
