// One application object for every widget test of the binary, on Qt's offscreen platform unless
// the environment names another, and with the graphic classes the editor registers at start.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include "editor/Look.h"
#include "tests/editor/EditorFixtures.h"

namespace {

class QtApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application_ = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setFont(velkaris::editor::EditorFont());
        units_ = std::make_unique<velkaris::editor::testing::EditorGraphicUnits>();
    }
    void TearDown() override
    {
        units_.reset();
        application_.reset();
    }

private:
    int argc_ = 1;
    char name_[16] = "editor_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<velkaris::editor::testing::EditorGraphicUnits> units_;
};

[[maybe_unused]] const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
