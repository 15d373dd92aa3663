#pragma once
#include <QDialog>

// Scene memory dialog: recall (page 100) and save (page 200).
class Load_Save : public QDialog
{
    Q_OBJECT
public:
    explicit Load_Save(QWidget *parent = nullptr);
    void retranslate();
    void setPageType(int type);
    int pageType() const { return m_pageType; }
    // The file steps of Mode(100) once a file name has been chosen; each shows
    // its message box and returns whether the file was taken or written.
    bool importScene(const QString &path);
    bool exportScene(const QString &path);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void sigDataChange();

public slots:
    void Mode(int id);

private:
    int m_pageType = 100;
};
