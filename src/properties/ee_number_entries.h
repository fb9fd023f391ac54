// Rows for numbers: a pair under one caption (position, size, a range), a single
// value, and two values with two captions. Typed text is parsed with TextToInt or
// TextToReal; what is not accepted is not written.
#pragma once

#include "ee_eintrag.h"

class QLabel;
class QLineEdit;

namespace gaugix {

// Caption, then two boxes with their own sub-captions.
class TEEEPaarFeld : public TEEEintrag {
    Q_OBJECT

public:
    TEEEPaarFeld(const QString& caption, const QString& caption1, const QString& caption2);
    QLineEdit* Edit1() const { return m_edit1; }
    QLineEdit* Edit2() const { return m_edit2; }

protected:
    // sender: the box whose editing is done.
    virtual void Commit(QLineEdit* sender);

    QLineEdit* m_edit1;
    QLineEdit* m_edit2;
};

// A rejected text, or a value the instrument refuses, stays in its box.
class TEEEIntPaar : public TEEEPaarFeld {
    Q_OBJECT

public:
    TEEEIntPaar(const QString& caption, const QString& caption1, const QString& caption2,
                IntGetter getter1, IntSetter setter1, IntGetter getter2, IntSetter setter2);
    void Update(TGXElement& element) override;
    // What the tooltip says when the instrument's setter does not take a value.
    void SetRefusal(const QString& reason) { m_refusal = reason; }

protected:
    void Commit(QLineEdit* sender) override;

private:
    IntGetter m_getter1, m_getter2;
    IntSetter m_setter1, m_setter2;
    QString m_refusal;
};

// Re-reads both boxes after every commit, so a rejected text is replaced.
class TEEERealPaar : public TEEEPaarFeld {
    Q_OBJECT

public:
    TEEERealPaar(const QString& caption, const QString& caption1, const QString& caption2,
                 RealGetter getter1, RealSetter setter1, RealGetter getter2, RealSetter setter2);
    void Update(TGXElement& element) override;

protected:
    void Commit(QLineEdit* sender) override;

private:
    RealGetter m_getter1, m_getter2;
    RealSetter m_setter1, m_setter2;
};

class TEEEEinfachFeld : public TEEEintrag {
    Q_OBJECT

public:
    explicit TEEEEinfachFeld(const QString& caption);
    QLineEdit* Edit() const { return m_edit; }

protected:
    virtual void Commit();
    QLineEdit* m_edit;
};

// An accepted value is written and then re-read (the instrument may clamp it); a
// rejected text stays in the box.
class TEEEIntFeld : public TEEEEinfachFeld {
    Q_OBJECT

public:
    TEEEIntFeld(const QString& caption, IntGetter getter, IntSetter setter);
    void Update(TGXElement& element) override;

protected:
    void Commit() override;

private:
    IntGetter m_getter;
    IntSetter m_setter;
};

class TEEERealFeld : public TEEEEinfachFeld {
    Q_OBJECT

public:
    TEEERealFeld(const QString& caption, RealGetter getter, RealSetter setter);
    void Update(TGXElement& element) override;

protected:
    void Commit() override;

private:
    RealGetter m_getter;
    RealSetter m_setter;
};

// Two values with a caption each; finishing either box writes both.
class TEEEDoppelFeld : public TEEEintrag {
    Q_OBJECT

public:
    TEEEDoppelFeld(const QString& caption1, const QString& caption2);
    QLineEdit* Edit1() const { return m_edit1; }
    QLineEdit* Edit2() const { return m_edit2; }

protected:
    virtual void Commit();
    QLineEdit* m_edit1;
    QLineEdit* m_edit2;
};

class TEEEIntDoppel : public TEEEDoppelFeld {
    Q_OBJECT

public:
    TEEEIntDoppel(const QString& caption1, const QString& caption2, IntGetter getter1,
                  IntSetter setter1, IntGetter getter2, IntSetter setter2);
    void Update(TGXElement& element) override;

protected:
    void Commit() override;

private:
    IntGetter m_getter1, m_getter2;
    IntSetter m_setter1, m_setter2;
};

class TEEERealDoppel : public TEEEDoppelFeld {
    Q_OBJECT

public:
    TEEERealDoppel(const QString& caption1, const QString& caption2, RealGetter getter1,
                   RealSetter setter1, RealGetter getter2, RealSetter setter2);
    void Update(TGXElement& element) override;

protected:
    void Commit() override;

private:
    RealGetter m_getter1, m_getter2;
    RealSetter m_setter1, m_setter2;
};

} // namespace gaugix
