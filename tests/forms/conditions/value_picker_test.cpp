#include "forms/conditions/wizard/value_picker.h"

#include "platform/table/table_writer.h"
#include "support/gui/controls.h"
#include "support/sample/small_register.h"

namespace forms {
namespace {

using namespace sestavy;
using Type = table::FieldType;

class ValuePickerTest : public SmallRegister {
protected:
    /// The texts that the picker lists for one field of a table of these rows.
    QStringList listed(const table::Field& field, const std::vector<text::Value>& values) {
        table::TableWriter writer(context.globals.Path + "/HODNOTY.DBF", {{field}});
        for (const text::Value& value : values) {
            writer.append(std::vector{value});
        }
        writer.commit();
        const ValuePicker picker(window, context, {.name = "HODNOTY." + field.name, .type = kindOf(field)});
        return support::textsOf(*picker.findChild<QAbstractItemView*>());
    }

    static FieldKind kindOf(const table::Field& field) {
        return field.type == Type::Numeric ? FieldKind::Number : FieldKind::Text;
    }

    ui::MainWindow window{context.errors};
};

// The empty values are left out however they sort among the others. The list shows texts without blanks around them.
TEST_F(ValuePickerTest, LeavesOutEveryEmptyValue) {
    EXPECT_EQ(listed({"CENA", Type::Numeric, 6, 1}, {-2.5, 0.0, 4.0, -1.0, 0.0, 4.0}),
              QStringList({"-2.5", "-1.0", "4.0"}));
    EXPECT_EQ(listed({"CENA", Type::Numeric, 6, 1}, {0.0, 0.0}), QStringList());
    EXPECT_EQ(listed({"NAZEV", Type::Character, 6}, {"b", "", "\t", "\x01z", " \r\n", "!", "a", "\tc"}),
              QStringList({"\x01z", "c", "!", "a", "b"}));
}

} // namespace
} // namespace forms
