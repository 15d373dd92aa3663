#pragma once
#include <QWidget>

class NewVumeter1;
class NewVumeter2;
class QEvent;
class Ui_SlaveTitelalllevel;

// Level title strip of the slave unit: one meter per slave input, effect
// return and output; a press on a meter asks for that channel's page, the
// button for the slave overview.
class SlaveTitelalllevel : public QWidget
{
    Q_OBJECT
public:
    explicit SlaveTitelalllevel(QWidget *parent = nullptr);
    ~SlaveTitelalllevel() override;

    // Meter of meter index 0..15 (inputs) and 19..26 (outputs); null otherwise.
    NewVumeter1 *getNewVumeter1(int index) const;
    // Meter of meter index 17 and 18 (effect returns); null otherwise.
    NewVumeter2 *getNewVumeter2(int index) const;

signals:
    void enterInterface(int channel);
    void enterMain();

public slots:
    void setLevelValue();
    void EnterMain();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui_SlaveTitelalllevel *ui;
};
