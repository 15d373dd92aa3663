#pragma once
// Level title strips: one meter per channel and bus of the model, a home
// button, and the captions IN, FX and OUT.
#include <QWidget>

class QEvent;
class Ui_TitelAllLevelStrip;
class Ui_ZP32_TitelAllLevel;
class Ui_ZP24_TitelAllLevel;
class Ui_ZP20_TitelAllLevel;

class TitelAllLevel : public QWidget
{
    Q_OBJECT
public:
    explicit TitelAllLevel(QWidget *parent = nullptr);

signals:
    void enterMain();
    void enterInterface(int channel);
};

// What the model strips share: captions and event filters on the meters,
// the level refresh from the store, and the channel index of a meter.
class TitleStripMeters
{
public:
    explicit TitleStripMeters(const Ui_TitelAllLevelStrip &form) : form(form) {}
    // Sets every caption and installs filter on every meter.
    void prepare(QObject *filter) const;
    // Copies the levels of the meters' records into the meters.
    void setLevels() const;
    // Channel index of the meter watched, or -1 for anything else.
    int channelOf(const QObject *watched) const;
    // Channel index of the meter a mouse press (any button) lands on; -1 for
    // any other event or object.
    int pressedChannel(const QObject *watched, const QEvent *event) const;

private:
    const Ui_TitelAllLevelStrip &form;
};

class ZP32_TitelAllLevel : public TitelAllLevel
{
    Q_OBJECT
public:
    explicit ZP32_TitelAllLevel(QWidget *parent = nullptr);
    ~ZP32_TitelAllLevel() override;

public slots:
    void setLevelValue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui_ZP32_TitelAllLevel *ui;
};

class ZP24_TitelAllLevel : public TitelAllLevel
{
    Q_OBJECT
public:
    explicit ZP24_TitelAllLevel(QWidget *parent = nullptr);
    ~ZP24_TitelAllLevel() override;

public slots:
    void setLevelValue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui_ZP24_TitelAllLevel *ui;
};

class ZP20_TitelAllLevel : public TitelAllLevel
{
    Q_OBJECT
public:
    explicit ZP20_TitelAllLevel(QWidget *parent = nullptr);
    ~ZP20_TitelAllLevel() override;

public slots:
    void setLevelValue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui_ZP20_TitelAllLevel *ui;
};
