#pragma once

// A file's bytes as a test sees them: a fingerprint to show a file was left
// exactly as it was, and a file written whole as a fixture.

#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QtTest>

// The file's MD5 in hex; empty when it cannot be read.
inline QByteArray Md5(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(&file);
    return hash.result().toHex();
}

inline void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
