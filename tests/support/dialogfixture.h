#pragma once
// Small fixtures of the dialog tests: a translation installed for a scope,
// the frames a dialog emitted, and the routing tables as bytes.
#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include "alldata.h"

namespace zptest {

// Installs a compiled translation (":/translations/en.qm") until destroyed.
struct Language {
    QTranslator translator;
    explicit Language(const char *qm)
    {
        QVERIFY(translator.load(QString::fromLatin1(qm)));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents();
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents();
    }
};

// Payload bytes of a parameter frame (after the 9-byte head, before the checksum).
inline QString payloadText(const QByteArray &frame)
{
    return QString::fromLatin1(frame.mid(9, frame.size() - 10).toHex(' '));
}

// Every CommunicationWrite(QByteArray,QByteArray) of a dialog.
struct WriteRecorder : QObject {
    QList<QByteArray> acks, frames;
    template <class Dialog>
    explicit WriteRecorder(Dialog *d)
    {
        connect(d, &Dialog::CommunicationWrite, this, [this](const QByteArray &ack, const QByteArray &frame) {
            acks << ack;
            frames << frame;
        });
    }
    QStringList payloads() const
    {
        QStringList out;
        for (const QByteArray &f : frames)
            out << payloadText(f);
        return out;
    }
};

// Whether a dialog made as the child of a large window and shown for
// currentChannel = channel stays where it was (is not centred over it).
template <class Dialog>
bool keepsItsPlaceOverParent(int channel)
{
    QWidget parent;
    parent.setGeometry(300, 300, 900, 700);
    parent.show();
    auto *dialog = new Dialog(&parent);
    AllData::currentChannel = channel;
    const QPoint before = dialog->pos();
    dialog->show();
    return dialog->pos() == before;
}

inline QByteArray routingTableImage()
{
    return QByteArray(reinterpret_cast<const char *>(&AllData::slaveSendTable), sizeof AllData::slaveSendTable);
}

} // namespace zptest
