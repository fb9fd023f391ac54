// Project files on disk: texts that cannot be written, safe saving, links, and
// what opening refuses before it makes anything.
#include "project_file_fixture.h"

namespace gaugix::project_test {
namespace {

// Both texts would break the format: the first holds the quote that delimits a string, the second
// a line feed followed by a section tag. The writer gives the bare key for each, and the reader
// takes a bare key as no value, so the default text returns.
TEST_F(ProjectFileTest, TextsThatCannotBeReadBackAreWrittenAsTheKeyAlone) {
    Led led;
    led.Denom = "say \"hi\"";
    led.Source = "#1\nGXNUMERICDISP"; // must not smuggle a section into the file
    std::string text = write({{ledSet, &led}});
    EXPECT_NE(text.find("\r\ndenom\r\nsource\r\n"), std::string::npos) << text;
    created.clear();
    read(text);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(loaded<Led>(0).Denom, "dflt");
}

TEST_F(ProjectFileTest, SaveReportsObjectsWithoutASetAndSkipsThem) {
    Gauge gauge;
    NumericDisplay orphan;
    std::vector<FileObject*> reported;
    std::ostringstream out;
    // The null set is what makes the first object unsavable. The gauge comes after it to show that
    // the save goes on past the skipped item.
    loader.WriteProject(out, {{nullptr, &orphan}, {gaugeSet, &gauge}},
                        [&](FileObject& o) { reported.push_back(&o); });
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], &orphan);
    EXPECT_TRUE(out.str().starts_with("GXANALOGDISP\r\n"));
    EXPECT_EQ(out.str().find("GXNUMERICDISP"), std::string::npos);
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheDiskAsItWas) {
    const std::string old = "GXANALOGDISP\r\nminScale 7\r\n";
    fs::create_directories(m_dir / "dir.gaux");
    writeBytes(m_dir / "plain", old);
    // Listed after the folder and the plain file are made, so the final comparison catches just
    // what the failed saves leave in m_dir, such as a temporary file.
    auto before = dirListing();
    Gauge gauge;
    // In turn: a parent folder that does not exist, a parent that is a file, a target that is a
    // folder, and an empty path.
    for (fs::path target : {m_dir / "missing" / "x.gaux", m_dir / "plain" / "x.gaux",
                            m_dir / "dir.gaux", fs::path()}) {
        loader.FileName = target.string();
        EXPECT_FALSE(loader.SaveProject({{gaugeSet, &gauge}})) << target;
    }
    EXPECT_EQ(dirListing(), before);
    EXPECT_EQ(fileBytes(m_dir / "plain"), old);
}

TEST_F(ProjectFileTest, SaveReplacesTheOldFileOnlyOnceTheNewOneIsComplete) {
    const std::string old = "GXANALOGDISP\r\nminScale 7\r\n";
    fs::path target = m_dir / "kept.gaux";
    writeBytes(target, old);
    std::string seenDuringSave;
    // A getter runs in the middle of the save: the user's file must still be whole.
    FileSetBuilder<Gauge> spy(loader.AddSet("GXSPY", nullptr));
    spy.Integer(
        "probe",
        [&](const Gauge&) {
            seenDuringSave = fileBytes(target);
            return 1;
        },
        [](Gauge&, int32_t) {});
    Gauge gauge;
    loader.SetProjectFile(target.string());
    // The set given with the object, not the object's type, decides the tag and the keys, so a
    // gauge can be saved as GXSPY with a single entry. The set's factory is null because the
    // section is not read back.
    ASSERT_TRUE(loader.SaveProject({{&spy.Set(), &gauge}}));
    // An empty string here would mean that the getter never ran or that the target had already
    // been truncated.
    EXPECT_EQ(seenDuringSave, old);
    EXPECT_EQ(fileBytes(target), "GXSPY\r\nprobe 1\r\n");
    EXPECT_EQ(dirListing(), std::vector<std::string>{"kept.gaux"}) << "no temporary file left";
}

TEST_F(ProjectFileTest, SaveThroughALinkReplacesTheLinkedFile) {
    fs::path real = m_dir / "real.gaux";
    fs::path link = m_dir / "link.gaux";
    writeBytes(real, "old");
    fs::create_symlink(real, link);
    Gauge gauge;
    loader.SetProjectFile(link.string());
    ASSERT_TRUE(loader.SaveProject({{gaugeSet, &gauge}}));
    // Replacing the link itself would leave a plain file here and the old bytes in real.gaux; the
    // two checks together rule that out.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fileBytes(real).starts_with("GXANALOGDISP\r\n"));
}

TEST_F(ProjectFileTest, LoadRefusesWhatCannotBeOpened) {
    for (fs::path target : {m_dir / "none.gaux", m_dir, fs::path()}) {
        loader.FileName = target.string();
        EXPECT_FALSE(loader.LoadProject()) << target;
    }
    EXPECT_TRUE(created.empty());
}

TEST_F(ProjectFileTest, LoadRefusesATextThatIsNoProjectAndMakesNothing) {
    using Result = TFileLoad::LoadResult;
    struct Case {
        std::string bytes;
        Result result;
        std::size_t objects;
    };
    // A text with nothing but blanks, line ends or a byte order mark counts as an empty project.
    // Anything else needs a known tag somewhere: "GXNUMERICDIS" is one letter short and GXFOO is
    // unknown, so both are refused, while a comment line ahead of GXLED does no harm.
    const Case cases[] = {
        {"", Result::Loaded, 0},
        {"\r\n  \r\n\t\n", Result::Loaded, 0},
        {"\xEF\xBB\xBF", Result::Loaded, 0},
        {"Einkaufsliste\r\nMilch\r\nBrot\r\n", Result::NotAProject, 0},
        {"Gaugix-Notizen\r\n", Result::NotAProject, 0},
        {"GXFOO\r\ndecimal 5\r\n", Result::NotAProject, 0},
        {"decimal 5\r\nGXNUMERICDIS\r\n", Result::NotAProject, 0},
        {"# Notiz\r\nGXLED\r\n", Result::Loaded, 1},
        {"\xEF\xBB\xBFGXLED\nGXFOO\nGXLED", Result::Loaded, 2},
    };
    const fs::path path = m_dir / "notes.gaux";
    loader.FileName = path.string();
    for (const Case& c : cases) {
        created.clear();
        writeBytes(path, c.bytes);
        EXPECT_EQ(loader.Load(), c.result) << c.bytes;
        EXPECT_EQ(created.size(), c.objects) << c.bytes;
        EXPECT_EQ(fileBytes(path), c.bytes) << "reading never writes";
    }
}

TEST_F(ProjectFileTest, LoadRefusesMoreLimitedSectionsThanTheLimitBeforeMakingAny) {
    using Result = TFileLoad::LoadResult;
    // Sections count towards SectionLimit when their set is marked Limited; the LED set stays
    // unmarked.
    numericSet->Limited = true;
    gaugeSet->Limited = true;
    auto sections = [](const char* tag, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(tag) + "\r\ndenom \"x\"\r\n";
        return text;
    };
    struct Case {
        std::size_t limit;
        std::string bytes;
        Result result;
    };
    // With a limit of 3, 2 + 1 limited sections just pass, whatever the 9 LEDs add, and 2 + 2 are
    // one too many. A limit of 0 switches the check off, so 50 pass.
    const Case cases[] = {
        {3, sections("GXNUMERICDISP", 2) + sections("GXANALOGDISP", 1) + sections("GXLED", 9),
         Result::Loaded},
        {3, sections("GXLED", 1) + sections("GXNUMERICDISP", 2) + sections("GXANALOGDISP", 2),
         Result::TooLarge},
        {3, sections("GXNUMERICDISP", 4), Result::TooLarge},
        {0, sections("GXNUMERICDISP", 50), Result::Loaded},
    };
    const fs::path path = m_dir / "big.gaux";
    loader.FileName = path.string();
    for (const Case& c : cases) {
        created.clear();
        loader.SectionLimit = c.limit;
        writeBytes(path, c.bytes);
        EXPECT_EQ(loader.Load(), c.result);
        const TFileLoad::Survey survey = loader.SurveyProject(c.bytes);
        // SurveyProject counts the known sections without making objects, so it gives the expected
        // number: 12 for the first case. A refused file must leave 0, which shows that the limit
        // is checked before the first object is made.
        EXPECT_EQ(created.size(), c.result == Result::Loaded ? survey.Sections : 0u);
    }
}

// Ports and instruments are bounded each on their own; a file over either bound
// makes nothing at all.
TEST_F(ProjectFileTest, LoadRefusesMorePortSectionsThanTheirLimitBeforeMakingAny) {
    using Result = TFileLoad::LoadResult;
    ledSet->Port = true; // stands in for a port kind
    numericSet->Limited = true;
    loader.SectionLimit = 3;
    loader.PortSectionLimit = 2;
    auto sections = [](const char* tag, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(tag) + "\r\nsource1Active true\r\n";
        return text;
    };
    struct Case {
        std::string bytes;
        Result result;
    };
    // Port sections are counted over the whole file, not per run: 1 + 2 LEDs around a display make
    // 3, above the limit of 2. The gauge set is neither Port nor Limited here, so its 9 sections
    // are free and the first case loads 14 objects.
    const Case cases[] = {
        {sections("GXLED", 2) + sections("GXNUMERICDISP", 3) + sections("GXANALOGDISP", 9),
         Result::Loaded},
        {sections("GXLED", 3), Result::TooManyPorts},
        {sections("GXLED", 1) + sections("GXNUMERICDISP", 1) + sections("GXLED", 2),
         Result::TooManyPorts},
        // Over both bounds: the ports, which a file lists first, are named.
        {sections("GXLED", 3) + sections("GXNUMERICDISP", 4), Result::TooManyPorts},
        {sections("GXLED", 2) + sections("GXNUMERICDISP", 4), Result::TooLarge},
    };
    const fs::path path = m_dir / "ports.gaux";
    loader.FileName = path.string();
    for (const Case& c : cases) {
        created.clear();
        writeBytes(path, c.bytes);
        EXPECT_EQ(loader.Load(), c.result) << c.bytes;
        const TFileLoad::Survey survey = loader.SurveyProject(c.bytes);
        EXPECT_EQ(created.size(), c.result == Result::Loaded ? survey.Sections : 0u);
    }
    loader.PortSectionLimit = 0; // no limit
    writeBytes(path, sections("GXLED", 50));
    EXPECT_EQ(loader.Load(), Result::Loaded);
}

TEST_F(ProjectFileTest, MalformedInputNeverCrashes) {
    // A factory that fails: its section's lines are consumed without an object.
    loader.AddSet("GXNOTHING", [] { return nullptr; });
    // The fifth text gives its length because it holds NUL bytes, at which the plain constructor
    // would stop.
    std::string nasty[] = {
        "G",
        "GX\r",
        "\r\r\r\n\n",
        "GXNOTHING\r\ndecimal 5\r\nGXNUMERICDISP\r\ndecimal 5",
        std::string("GXNUMERICDISP\r\ndenom \"a\0b\"\r\n\0\0G\r\n", 32),
        "GXNUMERICDISP\nfont name=\"\nfont size=\nfont color=\nfont style=\nfont name=",
        "GXNUMERICDISP\nposition x=1 y\nsize x=1\x01y=2\ndenom \"\nbckGndColor $",
        "GXLED\n" + std::string(100000, 'x') + "\ncaption1 \"" + std::string(100000, 'y') + "\"",
    };
    for (const std::string& text : nasty)
        read(text);
    // created is not cleared between the texts: the first three make nothing and the other five
    // make one object each, so index 0 comes from the fourth text and index 4 from the last.
    ASSERT_EQ(created.size(), 5u);
    EXPECT_EQ(loaded<NumericDisplay>(0).Decimal, 5) << "the section after the failed one";
    EXPECT_EQ(loaded<Led>(4).Captions[0].size(), 100000u);
}

} // namespace
} // namespace gaugix::project_test
