// Writing and reading project text: the worked example, each entry kind's rules,
// exact reading, keys, line ends, inactive entries and copies.
#include "project_file_fixture.h"

namespace gaugix::project_test {
namespace {

// The file is compared as a whole, so key order, blanks and line ends are pinned as well as the
// values. The loaded object starts from the fixture's defaults, such as Left 3, Decimal 2 and
// Courier, which differ from the example; finding the example's values there shows that they came
// from the file.
TEST_F(ProjectFileTest, WorkedExampleIsWrittenByteForByteAndReadsBack) {
    NumericDisplay display = workedExample();
    loader.SetProjectFile((m_dir / "dash.gaux").string());
    ASSERT_TRUE(loader.SaveProject({{numericSet, &display}}));
    EXPECT_EQ(fileBytes(m_dir / "dash.gaux"), kWorkedExample);

    ASSERT_TRUE(loader.LoadProject());
    ASSERT_EQ(created.size(), 1u);
    NumericDisplay& back = loaded<NumericDisplay>(0);
    EXPECT_EQ(back.Denom, "Drehzahl");
    EXPECT_EQ(back.Source, "#5");
    EXPECT_EQ(back.Unit, "U/min");
    EXPECT_EQ(back.Left, 50);
    EXPECT_EQ(back.Top, 0);
    EXPECT_EQ(back.Width, 120);
    EXPECT_EQ(back.Height, 60);
    EXPECT_TRUE(back.ShowName);
    EXPECT_EQ(back.Decimal, 1);
    EXPECT_EQ(back.Font, (FontRecord{"Arial", 12, 0, kFontBold}));
}

class RealSeparatorTest : public ProjectFileTest, public ::testing::WithParamInterface<char> {};

TEST_P(RealSeparatorTest, RealIsWrittenWithTheSystemSeparatorAndReadWithEither) {
    // Runs after SetUp has chosen the comma, so the parameter wins; TearDown puts the comma back.
    SetDecimalSeparator(GetParam());
    Gauge gauge;
    // -20.5 has an exact binary form, so the comparisons of doubles below need no tolerance.
    gauge.MinScale = -20.5;
    std::string text = write({{gaugeSet, &gauge}});
    std::string expectedLine = GetParam() == ',' ? "minScale -20,5\r\n" : "minScale -20.5\r\n";
    EXPECT_NE(text.find("\r\n" + expectedLine), std::string::npos) << text;

    // Both spellings are read under each setting: the separator in force governs writing, not
    // reading.
    read("GXANALOGDISP\r\nminScale -20,5\r\nGXANALOGDISP\r\nminScale -20.5\r\n");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(loaded<Gauge>(0).MinScale, -20.5);
    EXPECT_EQ(loaded<Gauge>(1).MinScale, -20.5);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, RealSeparatorTest, ::testing::Values(',', '.'));

TEST_F(ProjectFileTest, SaveLoadSaveIsByteIdentical) {
    NumericDisplay display = workedExample();
    // Leading blanks inside the quotes survive reading. Trailing ones are cut, as the denom cases
    // of EachEntryKindReadsOnlyWhatItsRuleAccepts show, so this text has none.
    display.Denom = "  leading stays";
    display.Font.Style = kFontItalic | kFontUnderline | kFontStrikeOut;
    Gauge gauge;
    gauge.Denom = "";
    // One third does not fit in the 15 digits a file keeps, so the loaded value differs slightly
    // from this one. The two files still match, because the loaded value is written with the same
    // digits.
    gauge.MinScale = 1.0 / 3.0;
    gauge.Orientation = 1;
    // The gauge set has no position entry, so 9000 does not reach the file and the loaded gauge
    // keeps its default Left of 3.
    gauge.Left = 9000;
    Led led;
    led.Source1 = "#7+1";
    led.Source1Active = true;
    for (int i = 0; i < 10; ++i) {
        led.Colors[i] = 0xFF000000u + static_cast<uint32_t>(i);
        led.Captions[i] = "Ein " + std::to_string(i) + " \xC3\xBC"; // ü survives as UTF-8
    }
    loader.SetProjectFile((m_dir / "a.gaux").string());
    ASSERT_TRUE(loader.SaveProject({{numericSet, &display}, {gaugeSet, &gauge}, {ledSet, &led}}));
    std::string first = fileBytes(m_dir / "a.gaux");

    ASSERT_TRUE(loader.LoadProject());
    ASSERT_EQ(created.size(), 3u);
    // The factories append in the order of the sections, so created[0] to created[2] follow the
    // order of the first save; each object has to be paired here with the set of its own kind.
    std::vector<TFileLoad::SaveItem> again = {
        {numericSet, created[0].get()}, {gaugeSet, created[1].get()}, {ledSet, created[2].get()}};
    loader.SetProjectFile((m_dir / "b.gaux").string());
    ASSERT_TRUE(loader.SaveProject(again));
    EXPECT_EQ(fileBytes(m_dir / "b.gaux"), first);

    EXPECT_EQ(loaded<Gauge>(1).MinScale, 0.333333333333333) << "15 digits are kept";
    EXPECT_EQ(loaded<Led>(2).Colors[9], 0xFF000009u);
    EXPECT_EQ(loaded<Led>(2).Captions[3], "Ein 3 \xC3\xBC");
}

// One line read into a fresh object, then the line that object writes for the key:
// an ignored line gives the default back.
struct ReadCase {
    const char* tag;
    const char* line;
    // The whole line without its line end; the test adds a line feed in front and "\r\n" behind
    // before it searches.
    const char* written;
};

TEST_F(ProjectFileTest, EachEntryKindReadsOnlyWhatItsRuleAccepts) {
    // A pair changes both values or neither: "position x=12 y=-34" leaves Left at 3 as well as Top
    // at 4. The number 2147483648 is one above the int32_t maximum, so decimal stays 2. A font
    // line is read part by part instead, and a size there needs a blank after it: "size=12" at the
    // end of the line gives the default 9, "size=11 " gives 11. Styles are written in a fixed
    // order, so underline,strikeout returns as strikeout,underline.
    const ReadCase cases[] = {
        // integer: digits only
        {"GXNUMERICDISP", "decimal 7", "decimal 7"},
        {"GXNUMERICDISP", "decimal +7", "decimal 2"},
        {"GXNUMERICDISP", "decimal -7", "decimal 2"},
        {"GXNUMERICDISP", "decimal 7 ", "decimal 2"},
        {"GXNUMERICDISP", "decimal  7", "decimal 2"},
        {"GXNUMERICDISP", "decimal", "decimal 2"},
        {"GXNUMERICDISP", "decimal ", "decimal 2"},
        {"GXNUMERICDISP", "decimal $7", "decimal 2"},
        {"GXNUMERICDISP", "decimal 2147483648", "decimal 2"},
        // bool: begins with "true" or "false", case matters
        {"GXNUMERICDISP", "showName True", "showName false"},
        {"GXNUMERICDISP", "showName trueX", "showName true"},
        {"GXNUMERICDISP", "showName tru", "showName false"},
        {"GXNUMERICDISP", "showUnit false", "showUnit false"},
        {"GXNUMERICDISP", "showUnit falsch", "showUnit true"},
        // coordinate pair
        {"GXNUMERICDISP", "position x=12 y=34", "position x=12 y=34"},
        {"GXNUMERICDISP", "position x=-5 y=10", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=12 y=-34", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=12,y=34", "position x=12 y=34"},
        {"GXNUMERICDISP", "position x=12 y=34z", "position x=12 y=34"},
        {"GXNUMERICDISP", "position x=12  y=34", "position x=3 y=4"},
        {"GXNUMERICDISP", "position y=1 x=2", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=12", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=12 ", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=12 y", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=12 y=", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x= y=5", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x", "position x=3 y=4"},
        {"GXNUMERICDISP", "position", "position x=3 y=4"},
        {"GXNUMERICDISP", "position x=99999999999 y=1", "position x=3 y=4"},
        // colour: "$" and hex, kept bit for bit, or decimal
        {"GXNUMERICDISP", "bckGndColor $FFFFFFFF", "bckGndColor $FFFFFFFF"},
        {"GXNUMERICDISP", "bckGndColor $ff", "bckGndColor $000000FF"},
        {"GXNUMERICDISP", "bckGndColor 255", "bckGndColor $000000FF"},
        {"GXNUMERICDISP", "bckGndColor $123456789", "bckGndColor $00FFFFFF"},
        {"GXNUMERICDISP", "bckGndColor clRed", "bckGndColor $00FFFFFF"},
        {"GXNUMERICDISP", "bckGndColor", "bckGndColor $00FFFFFF"},
        // string: in double quotes, inner quotes kept, the key alone for such a text
        {"GXNUMERICDISP", "denom \"\"", "denom \"\""},
        {"GXNUMERICDISP", "denom \"", "denom \"\""},
        {"GXNUMERICDISP", "denom \"  lead\"", "denom \"  lead\""},
        {"GXNUMERICDISP", "denom \"trail  \"", "denom \"trail\""},
        {"GXNUMERICDISP", "denom \"a\"b\"", "denom"},
        {"GXNUMERICDISP", "denom abc", "denom \"dflt\""},
        {"GXNUMERICDISP", "denom \"abc", "denom \"dflt\""},
        {"GXNUMERICDISP", "denom  \"x\"", "denom \"dflt\""},
        {"GXNUMERICDISP", "denom", "denom \"dflt\""},
        // font: from the default font, whatever parts read; Set even when none do
        {"GXNUMERICDISP", "font size=10 color=$000000FF",
         "font name=\"Sans\" size=10 color=$000000FF"},
        {"GXNUMERICDISP", "font name=\"Arial\" size=12 color=$00000000 style=bold,italic",
         "font name=\"Arial\" size=12 color=$00000000 style=bold,italic"},
        {"GXNUMERICDISP", "font name=\"Times New Roman\" size=12",
         "font name=\"Times New Roman\" size=9 color=$00000000"},
        {"GXNUMERICDISP", "font name=\"Arial", "font name=\"Sans\" size=9 color=$00000000"},
        {"GXNUMERICDISP", "font name=\"\" size=11 ", "font name=\"Sans\" size=11 color=$00000000"},
        {"GXNUMERICDISP", "font size=-3 color=$GG", "font name=\"Sans\" size=9 color=$00000000"},
        {"GXNUMERICDISP", "font style=underline,strikeout",
         "font name=\"Sans\" size=9 color=$00000000 style=strikeout,underline"},
        {"GXNUMERICDISP", "font", "font name=\"Sans\" size=9 color=$00000000"},
        // real: either separator; blanks around the number do no harm
        {"GXANALOGDISP", "minScale 12,5 ", "minScale 12,5"},
        {"GXANALOGDISP", "minScale -20.5", "minScale -20,5"},
        {"GXANALOGDISP", "minScale 1E300", "minScale 1E300"},
        {"GXANALOGDISP", "minScale 1.234,5", "minScale 0"},
        {"GXANALOGDISP", "minScale abc", "minScale 0"},
        {"GXANALOGDISP", "minScale", "minScale 0"},
        // enumeration: whole item name, letter case ignored
        {"GXANALOGDISP", "orientation VERT", "orientation vert"},
        {"GXANALOGDISP", "orientation Vert", "orientation vert"},
        {"GXANALOGDISP", "orientation vertical", "orientation horz"},
        {"GXANALOGDISP", "orientation  vert", "orientation horz"},
        {"GXANALOGDISP", "orientation", "orientation horz"},
    };
    for (const ReadCase& c : cases) {
        created.clear();
        read(std::string(c.tag) + "\r\n" + c.line + "\r\n");
        ASSERT_EQ(created.size(), 1u) << c.line;
        const TFLSet* set = loader.SetForLine(c.tag);
        std::string text = write({{set, created[0].get()}});
        // The line feed in front and the "\r\n" behind force a match of the whole line; "decimal
        // 2" alone would also be found in "decimal 21".
        EXPECT_NE(text.find(std::string("\n") + c.written + "\r\n"), std::string::npos)
            << "read: " << c.line << "\nwrote:\n"
            << text;
    }
}

// Each line is read twice into a fresh object: as a file, where negative numbers are ignored, and
// as an exact copy, where a minus followed by digits is accepted.
TEST_F(ProjectFileTest, AnExactCopyReadsBackTheNegativeNumbersAFileIgnores) {
    struct Case {
        const char* line;
        const char* fromFile;
        const char* fromCopy;
    };
    // The bounds are those of int32_t: a copy reads -2147483648 but not -2147483649. A plus, a
    // second minus, a lone minus or a trailing blank is refused in both readings. As a pair is
    // taken together, one bad half leaves both defaults, x=3 y=4.
    const Case cases[] = {
        {"position x=-59 y=10", "position x=3 y=4", "position x=-59 y=10"},
        {"position x=12 y=-34", "position x=3 y=4", "position x=12 y=-34"},
        {"position x=-2147483648 y=-1", "position x=3 y=4", "position x=-2147483648 y=-1"},
        {"position x=12 y=34", "position x=12 y=34", "position x=12 y=34"},
        {"position x=- y=5", "position x=3 y=4", "position x=3 y=4"},
        {"position x=--5 y=1", "position x=3 y=4", "position x=3 y=4"},
        {"position x=+5 y=1", "position x=3 y=4", "position x=3 y=4"},
        {"position x=5 y=-", "position x=3 y=4", "position x=3 y=4"},
        {"position x=-2147483649 y=1", "position x=3 y=4", "position x=3 y=4"},
        {"decimal -7", "decimal 2", "decimal -7"},
        {"decimal -2147483648", "decimal 2", "decimal -2147483648"},
        {"decimal -2147483649", "decimal 2", "decimal 2"},
        {"decimal -", "decimal 2", "decimal 2"},
        {"decimal +7", "decimal 2", "decimal 2"},
        {"decimal -7 ", "decimal 2", "decimal 2"},
        {"decimal 7", "decimal 7", "decimal 7"},
    };
    for (const Case& c : cases) {
        for (Reading reading : {Reading::File, Reading::Exact}) {
            created.clear();
            loader.ReadProject(std::string("GXNUMERICDISP\r\n") + c.line + "\r\n", reading);
            ASSERT_EQ(created.size(), 1u) << c.line;
            const std::string text = write({{numericSet, created[0].get()}});
            const char* expected = reading == Reading::File ? c.fromFile : c.fromCopy;
            EXPECT_NE(text.find(std::string("\n") + expected + "\r\n"), std::string::npos)
                << (reading == Reading::File ? "file" : "copy") << " read: " << c.line
                << "\nwrote:\n"
                << text;
        }
    }

    // Whatever a copy holds reads back to the same text.
    std::mt19937 random(7);
    // The generator's seed is fixed, so a failure repeats on the next run. The range takes in both
    // ends of int32_t, and about half of the values are negative.
    std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX);
    for (int i = 0; i < 200; ++i) {
        NumericDisplay display;
        display.Left = any(random);
        display.Top = any(random) / 2;
        display.Decimal = any(random);
        const std::string text = write({{numericSet, &display}});
        created.clear();
        // Reading::File would ignore the negative numbers here, and the text would come back with
        // defaults in their place.
        loader.ReadProject(text, Reading::Exact);
        ASSERT_EQ(created.size(), 1u);
        EXPECT_EQ(write({{numericSet, created[0].get()}}), text);
    }
}

// Keys such as ledColor1 and ledColor10, or source, source1 and source1Active, share a beginning.
// Each line is read into a fresh LED, whose whole section is compared with that of an LED on which
// just the intended field was set, so a value that also lands in a second entry shows up.
TEST_F(ProjectFileTest, KeysThatArePrefixesOfEachOtherNeverFeedOneAnother) {
    struct Case {
        const char* line;
        // Sets on a default LED what the line should change; an empty body means that the line
        // must be ignored.
        void (*expect)(Led&);
    } cases[] = {
        {"ledColor1 $00000011", [](Led& l) { l.Colors[0] = 0x11; }},
        {"ledColor10 $000000AA", [](Led& l) { l.Colors[9] = 0xAA; }},
        {"source1 \"#1\"", [](Led& l) { l.Source1 = "#1"; }},
        {"source1Active true", [](Led& l) { l.Source1Active = true; }},
        {"caption1 \"a\"", [](Led& l) { l.Captions[0] = "a"; }},
        {"caption10 \"j\"", [](Led& l) { l.Captions[9] = "j"; }},
        {"ledColor1x $00000011", [](Led&) {}},
        {"ledColor $00000011", [](Led&) {}},
        {"source \"#9\"x", [](Led&) {}},
    };
    for (const Case& c : cases) {
        created.clear();
        read(std::string("GXLED\r\n") + c.line + "\r\n");
        ASSERT_EQ(created.size(), 1u);
        Led expected;
        c.expect(expected);
        std::string got = write({{ledSet, created[0].get()}});
        EXPECT_EQ(got, write({{ledSet, &expected}})) << c.line;
    }
}

// Lines find their entries by key; what every entry would take from the line in
// turn is what they still take: each entry of a repeated key, in order, and a key
// holding a blank as well as the shorter key the line begins with.
TEST(ProjectFileKeys, SharedKeysAndKeysWithABlankReadLikeTryingEveryEntry) {
    struct Record : FileObject {
        // The setters append here instead of overwriting, so the test sees which entries took a
        // value and in what order.
        std::vector<std::string> Seen;
    };
    for (bool withBlankKey : {false, true}) {
        TFileLoad loader;
        std::vector<std::unique_ptr<Record>> created;
        FileSetBuilder<Record> b(loader.AddSet("GXREC", [&]() -> FileObject* {
            created.push_back(std::make_unique<Record>());
            return created.back().get();
        }));
        const auto keep = [](const char* name) {
            return [name](Record& r, int32_t v) {
                r.Seen.push_back(std::string(name) + "=" + std::to_string(v));
            };
        };
        const auto none = [](const Record&) { return 0; };
        b.Integer("count", none, keep("first"));
        for (int i = 0; i < 20; ++i) // enough keys to make the index grow
            b.Integer("filler" + std::to_string(i), none, keep("filler"));
        b.Integer("count", none, keep("second"));
        if (withBlankKey)
            b.Integer("count 7", none, keep("blank"));
        b.Integer("coun", none, keep("prefix"));

        // "count 7" feeds both count entries. In "count 7 5" the rest, "7 5", is no plain number
        // for count, but the key "count 7" takes the 5. The bare "count" has no value, "coun 1"
        // goes to coun, and "countx 2" matches no key.
        std::istringstream in("GXREC\r\ncount 7\r\ncount 7 5\r\ncount\r\ncoun 1\r\ncountx 2\r\n");
        loader.ReadProject(in);
        ASSERT_EQ(created.size(), 1u);
        std::vector<std::string> expected = {"first=7", "second=7", "prefix=1"};
        // The blank key takes its value from the second line, hence its place after second=7 and
        // before prefix=1.
        if (withBlankKey)
            expected.insert(expected.begin() + 2, "blank=5");
        EXPECT_EQ(created[0]->Seen, expected) << "blank key: " << withBlankKey;
    }
}

// Lines ahead of the first known tag go nowhere, so decimal 9 is lost. Inside a section a blank
// line or an unknown key is passed over and the section goes on, which is why decimal 4 still
// counts. An unknown tag such as GXFOO closes the section, and the lines after it are dropped up
// to the next known tag.
TEST_F(ProjectFileTest, LinesOutsideKnownSectionsAreSkipped) {
    read("\r\n"
         "# a comment\r\n"
         "   \r\n"
         "decimal 9\r\n"
         "GXNUMERICDISP\r\n"
         "denom \"first\"\r\n"
         "\r\n"
         "unknownKey 5\r\n"
         "decimal 4\r\n"
         "GXFOO\r\n"
         "decimal 5\r\n"
         "denom \"lost\"\r\n"
         "GXNUMERICDISP\r\n"
         "denom \"second\"\r\n"
         "GXNUMERICDISP\r\n");
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(loaded<NumericDisplay>(0).Denom, "first");
    EXPECT_EQ(loaded<NumericDisplay>(0).Decimal, 4) << "the unknown section ended the first";
    EXPECT_EQ(loaded<NumericDisplay>(1).Denom, "second");
    // Still the default: decimal 5 stood under GXFOO and must not carry over into the section that
    // follows.
    EXPECT_EQ(loaded<NumericDisplay>(1).Decimal, 2);
    EXPECT_EQ(loaded<NumericDisplay>(2).Denom, "dflt") << "a tag as the last line";
}

TEST_F(ProjectFileTest, LineFeedOnlyAndMixedLineEndsRead) {
    // One text mixes "\n" and "\r\n", so the line end has to be settled line by line, not once for
    // the file.
    read("GXANALOGDISP\nminScale 1,5\r\norientation vert\nGXLED\r\nledColor2 $00000002");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(loaded<Gauge>(0).MinScale, 1.5);
    EXPECT_EQ(loaded<Gauge>(0).Orientation, 1);
    EXPECT_EQ(loaded<Led>(1).Colors[1], 2u) << "a last line without line end";
}

TEST_F(ProjectFileTest, ByteOrderMarkBeforeTheFirstTagIsSkipped) {
    // Left in place, the three bytes would be part of the first line, which would then match no
    // tag, and the first section would be lost.
    read("\xEF\xBB\xBFGXNUMERICDISP\r\ndecimal 5\r\nGXNUMERICDISP\r\ndecimal 6\r\n");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(loaded<NumericDisplay>(0).Decimal, 5);
    EXPECT_EQ(loaded<NumericDisplay>(1).Decimal, 6);
    created.clear();
    // After an empty line the same bytes belong to the line, so it is no known tag and no section
    // opens.
    read("\r\n\xEF\xBB\xBFGXNUMERICDISP\r\n");
    EXPECT_TRUE(created.empty()) << "only at the very start of the file";
}

TEST_F(ProjectFileTest, EmptyProjectGivesAnEmptyFileAndLoadsEmpty) {
    loader.SetProjectFile((m_dir / "empty.gaux").string());
    // With no items there are no tags to write: the save still succeeds and leaves a file of 0
    // bytes, which LoadProject accepts as an empty project rather than refusing it as foreign
    // text.
    ASSERT_TRUE(loader.SaveProject({}));
    EXPECT_TRUE(fs::exists(m_dir / "empty.gaux"));
    EXPECT_EQ(fs::file_size(m_dir / "empty.gaux"), 0u);
    ASSERT_TRUE(loader.LoadProject());
    EXPECT_TRUE(created.empty());
}

TEST_F(ProjectFileTest, InactiveEntryIsNotWrittenButStillReadAndCopied) {
    // Active belongs to the entry in the set, not to an object, so it affects whichever LED is
    // saved with ledSet. The fixture builds new sets for each test, so nothing has to be switched
    // back.
    for (int i = 3; i <= 10; ++i)
        ledSet->Find("ledColor" + std::to_string(i))->Active = false;
    Led led;
    // Colors[1] belongs to ledColor2, which stays active, and Colors[4] to ledColor5, which was
    // just switched off.
    led.Colors[1] = 0x22;
    led.Colors[4] = 0x55;
    std::string text = write({{ledSet, &led}});
    EXPECT_NE(text.find("\nledColor2 $00000022\r\n"), std::string::npos);
    EXPECT_EQ(text.find("ledColor5"), std::string::npos);
    EXPECT_EQ(text.find("ledColor10"), std::string::npos);

    read("GXLED\r\nledColor5 $00000055\r\n");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(loaded<Led>(0).Colors[4], 0x55u);

    Led copy;
    TFileLoad::ValueCopy(*ledSet, led, copy);
    EXPECT_EQ(copy.Colors[4], 0x55u);
}

TEST_F(ProjectFileTest, ValueCopyCopiesEveryEntryWithItsIndex) {
    Led source;
    source.Denom = "LED";
    source.Source = "#3";
    source.Source1 = "with \"quote\""; // copied even though it could not be written
    source.Source1Active = true;
    source.Left = -20;
    for (int i = 0; i < 10; ++i) {
        // Each slot gets a value of its own, so an entry copied with the wrong index shows:
        // caption1 is "a" and caption10 is "j".
        source.Colors[i] = 0x100u + static_cast<uint32_t>(i);
        source.Captions[i] = std::string(1, static_cast<char>('a' + i));
    }
    // Switched off to show that copying does not look at Active: the loop below expects slot 6 to
    // arrive all the same.
    ledSet->Find("caption7")->Active = false;
    Led copy;
    TFileLoad::ValueCopy(*ledSet, source, copy);
    EXPECT_EQ(copy.Denom, "LED");
    EXPECT_EQ(copy.Source, "#3");
    EXPECT_EQ(copy.Source1, "with \"quote\"");
    EXPECT_TRUE(copy.Source1Active);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(copy.Colors[i], source.Colors[i]) << i;
        EXPECT_EQ(copy.Captions[i], source.Captions[i]) << i;
    }

    NumericDisplay display = workedExample();
    display.Left = -5;
    NumericDisplay displayCopy;
    TFileLoad::ValueCopy(*numericSet, display, displayCopy);
    // Both texts hold "position x=-5 y=0", a line that reading as a file would ignore. Comparing
    // whole sections covers the display's other entries in one go.
    EXPECT_EQ(write({{numericSet, &displayCopy}}), write({{numericSet, &display}}));
    EXPECT_EQ(displayCopy.Left, -5) << "copying is not limited by what a file can hold";
}

} // namespace
} // namespace gaugix::project_test
