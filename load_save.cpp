#include "load_save.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include "alldata.h"

Load_Save::Load_Save(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("Load_Save"));
}

void Load_Save::retranslate() {}

void Load_Save::setPageType(int type)
{
    m_pageType = type;
}

void Load_Save::Mode(int id)
{
    if (id != 100)
        return;
    const QString filter = tr("Velsa Files(*.vs)");
    if (m_pageType == 100) {
        const QString path = QFileDialog::getOpenFileName(this, QLabel::tr("打开数据"), QStringLiteral("data"), filter);
        if (!path.isEmpty())
            importScene(path);
    } else if (m_pageType == 200) {
        const QString path = QFileDialog::getSaveFileName(this, QLabel::tr("保存数据"), QStringLiteral("data"), filter);
        if (!path.isEmpty())
            exportScene(path);
    }
    close();
}

bool Load_Save::importScene(const QString &path)
{
    if (AllData::importSceneFile(path) != AllData::FILE_OK) {
        QMessageBox::information(this, AllData::mixerTitle, QLabel::tr("数据错误，请核对数据!"), QMessageBox::Ok);
        return false;
    }
    const FramePair pair = AllData::buildCommandPair(CMD_FULL_DUMP, MSG_DATA, -1, -1);
    emit CommunicationWrite(pair.ack, pair.frame);
    return true;
}

bool Load_Save::exportScene(const QString &path)
{
    const bool ok = AllData::exportSceneFile(path) == AllData::FILE_OK;
    QMessageBox::information(this, AllData::mixerTitle,
                             ok ? QLabel::tr("数据保存完成!") : QLabel::tr("数据保存中，出现未知错误!"), QMessageBox::Ok);
    return ok;
}
