//! What the compiler reports for items that must fail.

mod support;

use support::{text, Crate};

/// Each item, with `«` and `»` around the extent of its one error, and a part of the report.
const CASES: &[(&str, &str)] = &[
    ("#[derive(Display)] «/// a\npub union U { a: u8 }»", "Unions are not supported"),
    ("#[derive(Display)] «pub enum E { A, B }»", "Missing doc comments"),
    (
        "#[derive(Display)] pub enum E { /// a\nA, «#[allow(unused)] B(u8)», C }",
        "missing doc comment",
    ),
    ("#[derive(Display)] pub enum E { «A = 1 + 2», /// b\nB }", "missing doc comment"),
    ("#[derive(Display)] #[morvane(«\"{other}\"»)] pub struct S;", "cannot find value `other`"),
    ("#[derive(Display)] #[morvane(\"a «{}» b\")] pub struct S;", "1 positional argument"),
    ("#[derive(Display)] #[doc = \"a «{}» b\"] pub struct S;", "1 positional argument"),
    ("#[derive(«Display»)] #[doc(hidden)] pub struct S;", "message: not implemented"),
    ("#[derive(«Display»)] /// a\n///\n/// b\npub struct S;", "message: Paragraph breaks in"),
    ("#[derive(«Display»)] #[morvane(1)] pub struct S;", "must contain string arguments: Error("),
    (
        "#[derive(«Display»)] #[prefix_enum_doc_attributes] pub enum E { /// a\nA }",
        "message: Missing doc comment on enum with",
    ),
];

/// The number after the first `"key":` of a JSON text.
fn number(json: &str, key: &str) -> usize {
    let (_, rest) = json.split_once(&format!("\"{key}\":")).unwrap();
    rest.split(',').next().unwrap().parse().unwrap()
}

#[test]
fn each_fault_is_one_error_at_its_place() {
    for (index, (item, message)) in CASES.iter().enumerate() {
        let marked = format!("use morvane::Display; {item}");
        let user = Crate::user(&format!("failure{index}"), "2021");
        user.write(&marked.replace(['«', '»'], ""));
        let output = user.cargo("check").args(["-q", "--message-format=json"]).output().unwrap();

        let is_error =
            |line: &&str| line.contains("\"level\":\"error\"") && line.contains("byte_start");
        let errors: Vec<&str> = text(&output.stdout).lines().filter(is_error).collect();
        assert_eq!(errors.len(), 1, "{item}: {errors:#?}");
        assert!(errors[0].contains(message), "{item}: {errors:#?}");

        let extent = (marked.find('«').unwrap(), marked.find('»').unwrap() - '«'.len_utf8());
        assert_eq!(
            (number(errors[0], "byte_start"), number(errors[0], "byte_end")),
            extent,
            "{item}"
        );

        let printed = text(&output.stderr);
        assert!(printed.starts_with("error: could not compile"), "{item} printed {printed}");
    }
}
