#include "feedbackdialog.h"

FeedBackDialog::FeedBackDialog(int channel, QWidget *parent)
    : QDialog(parent), m_channel(channel)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("FeedBackDialog"));
}

void FeedBackDialog::retranslate() {}
void FeedBackDialog::setSynchronized(int, int, int, int, int, int, int) {}
