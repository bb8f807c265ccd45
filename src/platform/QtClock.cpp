#include "platform/QtClock.h"

#include <QLocale>
#include <QThread>

QtClock::QtClock() { clock_.start(); }

std::int64_t QtClock::tickCount() { return clock_.elapsed(); }

void QtClock::sleepMs(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

QDate QtClock::today() { return QDate::currentDate(); }

QString QtClock::shortDateFormat() { return QLocale::system().dateFormat(QLocale::ShortFormat); }
