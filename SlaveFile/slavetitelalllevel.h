#pragma once
#include <QWidget>

// Level title strip of the slave unit.
class SlaveTitelalllevel : public QWidget
{
    Q_OBJECT
public:
    explicit SlaveTitelalllevel(QWidget *parent = nullptr);

signals:
    void enterInterface(int channel);
    void enterMain();

public slots:
    void setLevelValue();
};
