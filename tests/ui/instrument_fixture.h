// A small world for instrument and property-panel tests: terminal, element lists,
// a canvas and the property panel side by side in one active window, the project
// file sets and the listings of the instrument kinds.
#pragma once

#include "elements/element_context.h"
#include "elements/element_list.h"
#include "instruments/instrument_kinds.h"
#include "project/file_load.h"
#include "project/font_record.h"
#include "properties/property_dialogs.h"
#include "properties/property_editor.h"
#include "properties/property_form.h"
#include "protocol/terminal.h"
#include "text/number_text.h"

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace gaugix::testing {

class InstrumentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        SetDefaultFont(FontRecord{"DejaVu Sans", 9, 0, 0});
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 600);
        auto* layout = new QHBoxLayout(m_window.get());
        canvas = new QWidget;
        canvas->setMinimumSize(560, 560);
        layout->addWidget(canvas);
        panel = new QWidget;
        panel->setFixedSize(TPropertyForm::kWidth, TPropertyForm::kHeight);
        layout->addWidget(panel, 0, Qt::AlignTop);

        context.Terminal = &terminal;
        context.Elements = &elements;
        context.Canvas = canvas;

        form = new TPropertyForm;
        form->PlaceInto(panel);
        TPropertyEditor::HidePanel();
        TPropertyEditor::SetFileLoad(&fileLoad);
        m_showMessage = TPropertyEditor::ShowMessage;
        TPropertyEditor::ShowMessage = [this](const QString& text) { messages.push_back(text); };
        RegisterInstrumentFileSets(fileLoad, context);
        InitInstrumentListings();

        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override {
        elements.DestroyAll();
        delete form; // takes the listings with it and resets the editor
        m_window.reset();
        PropertyDialogs::UseStandardDialogs();
        TPropertyEditor::ShowMessage = m_showMessage;
        SetDecimalSeparator(',');
    }

    // The project text of the given instruments, written through their file sets.
    std::string Save(const std::vector<TGXElement*>& items) {
        std::vector<TFileLoad::SaveItem> saved;
        for (TGXElement* element : items)
            saved.push_back({element->FileSet, element});
        std::ostringstream out;
        fileLoad.WriteProject(out, saved);
        return out.str();
    }

    std::string SaveAll() { return Save(elements.Elements); }

    void Load(const std::string& text) {
        std::istringstream in(text);
        fileLoad.ReadProject(in);
    }

    TTerminal terminal;
    ElementList elements;
    ElementContext context;
    TFileLoad fileLoad;
    QWidget* canvas = nullptr;
    QWidget* panel = nullptr;
    TPropertyForm* form = nullptr;
    std::vector<QString> messages;

private:
    std::unique_ptr<QWidget> m_window;
    std::function<void(const QString&)> m_showMessage;
};

} // namespace gaugix::testing
