// How a form is built from its control table (form/form1_controls.h, about_controls.h,
// new_class_controls.h), the same way for each. A table is a macro TABLE(FORM, CONTROL) whose rows are
// FORM(name, row), the form itself, and CONTROL(name, row), one control, `row` its design::Row. From it:
//   - the form's struct, after `Control self;`: KX_TABLE_MEMBERS(TABLE), one `Control` per control;
//   - its design function, a switch from ControlId to ControlDesign: one KX_TABLE_CASE per row;
//   - its constructor, after self: KX_TABLE_MAKE(TABLE), each control made by KX_TABLE_CONTROL(name), which
//     the form's .cpp defines just before (the control's design, and the Widgets it is made on);
//   - the controls of its FormModel, the form first, then the table's order: KX_TABLE_LIST(TABLE).
#pragma once

#define KX_TABLE_SKIP(name, row)
#define KX_TABLE_MEMBER(name, row) Control name;
#define KX_TABLE_INIT(name, row) , KX_TABLE_CONTROL(name)
#define KX_TABLE_ADDRESS(name, row) , &name

#define KX_TABLE_MEMBERS(TABLE) TABLE(KX_TABLE_SKIP, KX_TABLE_MEMBER)
#define KX_TABLE_MAKE(TABLE) TABLE(KX_TABLE_SKIP, KX_TABLE_INIT)
#define KX_TABLE_LIST(TABLE)                                                                                 \
    { &self TABLE(KX_TABLE_SKIP, KX_TABLE_ADDRESS) }

// A case of a design switch: the control `id`, named `text`, designed by `row`. Form1's ids and names are
// the table's (KX_TABLE_CASE_AS_NAMED); a dialog's carry the dialog's name in front (frmAbout_Text1), since
// Form1 has controls of the same names.
#define KX_TABLE_CASE(id, text, row)                                                                         \
    case id:                                                                                                 \
        return row.named(id, text);
#define KX_TABLE_CASE_AS_NAMED(name, row) KX_TABLE_CASE(name, #name, row)
