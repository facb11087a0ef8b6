//! What derived implementations print.

#![deny(warnings)]
#![allow(dead_code)]

use morvane::Display;
use std::fmt::{self, Debug, Write};
use std::marker::PhantomData;

#[track_caller]
fn check(value: impl fmt::Display, expected: &str) {
    assert_eq!(value.to_string(), expected);
}

#[test]
fn structs_print_their_fields() {
    /// nothing, in {{braces}} and "quotes" \n
    #[derive(Display)]
    struct Unit;

    /// {name:?} is {not_read}
    #[derive(Display)]
    #[morvane("{name:?}\t\u{7b}size:>4}")]
    struct Named {
        name: &'static str,
        size: u8,
        r#type: (),
        größe: (),
    }

    #[derive(Display)]
    #[morvane("{1:_0$.1}|{0:#x}")]
    struct Tuple(usize, f32);

    check(Unit, r#"nothing, in {braces} and "quotes" \n"#);
    check(Named { name: "é", size: 7, r#type: (), größe: () }, "\"é\"\t   7");
    check(Tuple(6, 2.5), "   2.5|0x6");
}

#[test]
fn comments_of_every_form_make_messages() {
    #[rustfmt::skip]
    #[derive(Display)]
    #[ignore_extra_doc_attributes]
    enum Comment {
        /// one
        /// line
        ///
        /// For readers only: {nothing}.
        Lines,
        /**
         * first
         *
         * second
         */
        Block,
        #[morvane(r#"raw "{{" "#)]
        Raw,
        #[cfg(any())]
        Disabled,
        #[cfg_attr(all(), doc = "con\
                                 tinued")]
        Conditional,
    }

    check(Comment::Lines, "one line");
    check(Comment::Block, "first\n\nsecond");
    check(Comment::Raw, "raw \"{\" ");
    check(Comment::Conditional, "continued");
}

#[test]
fn a_field_may_be_named_formatter() {
    /// uses {formatter}
    #[derive(Display)]
    struct Plain {
        formatter: String,
    }

    /// before {formatter}
    #[derive(Display)]
    #[prefix_enum_doc_attributes]
    enum Prefixed {
        /// after {formatter}
        Variant { formatter: String },
    }

    check(Plain { formatter: "a".into() }, "uses a");
    check(Prefixed::Variant { formatter: "b".into() }, "before b: after b");
}

#[test]
fn an_attribute_replaces_the_comment_as_a_prefix_too() {
    /// For readers only.
    #[derive(Display)]
    #[prefix_enum_doc_attributes]
    #[morvane("code {0}")]
    enum Prefixed {
        /// message
        Variant(u8),
    }

    check(Prefixed::Variant(7), "code 7: message");
}

#[test]
fn a_failed_write_stops_a_prefixed_message() {
    /// prefix
    #[derive(Display)]
    #[prefix_enum_doc_attributes]
    enum Prefixed {
        /// message
        Variant,
    }

    struct Refusing(&'static str);
    impl Write for Refusing {
        fn write_str(&mut self, text: &str) -> fmt::Result {
            (text != self.0).then_some(()).ok_or(fmt::Error)
        }
    }

    for text in ["prefix", ": ", "message"] {
        assert!(write!(Refusing(text), "{}", Prefixed::Variant).is_err());
    }
}

#[test]
fn an_undocumented_struct_is_left_alone_and_an_empty_enum_is_not() {
    #[derive(Display)]
    struct Manual;
    impl fmt::Display for Manual {
        fn fmt(&self, formatter: &mut fmt::Formatter) -> fmt::Result {
            formatter.write_str("by hand")
        }
    }

    #[derive(Display)]
    enum Never {}

    check(Manual, "by hand");
    assert_eq!(None::<Never>.map(|never| never.to_string()), None);
}

#[test]
#[rustfmt::skip]
fn generics_keep_their_bounds_and_gain_display() {
    /// {0} {1:?} {2} {3:?}
    #[derive(Display)]
    struct Mixed<'a, T: 'a, #[allow(unused)] D: Debug + ?Sized, U:= u8, const N: usize = { 1 + 1 }>(
        pub(crate) &'a T,
        pub &'a D,
        pub U,
        pub (u8, [u8; N]),
    ) where U:, for<'b> &'b T: Sized;

    macro_rules! byte { {} => { u8 } }

    /// {item}
    #[derive(Display)]
    struct First<I: Iterator<Item = Vec<u8>>, F, T:> where I::Item: Clone, F: Fn(u8) -> byte!{} {
        item: T,
        marker: PhantomData<(I, F)>,
    }

    check(Mixed(&1, "a", 'b', (2, [3])), "1 \"a\" b (2, [3])");
    check(First::<std::iter::Empty<_>, fn(u8) -> u8, _> { item: 4, marker: PhantomData }, "4");
}

#[test]
#[rustfmt::skip]
fn discriminants_may_hold_commas_and_angle_brackets() {
    struct Pair<A, B>(A, B);
    impl<A, B> Pair<A, B> { const TWO: isize = 2; }
    type Second<A, B> = <(A, B) as Last>::Type;
    trait Last { type Type; }
    impl<A, B> Last for (A, B) { type Type = B; }

    #[derive(Display)]
    enum Code {
        /// a
        A = 1 << 4,
        /// b
        B = Pair::<u8, u8>::TWO,
        /// c
        C = 1 + <Pair<u8, u8>>::TWO,
        /// d
        D = 4u8 as Second<u8, isize>,
        /// e
        E = if 1 < 2 { 5 } else { 6 },
    }

    assert_eq!([Code::A, Code::B, Code::C, Code::D, Code::E].map(|c| c.to_string()).concat(), "abcde");
}

pub trait Marker {}
impl Marker for u8 {}

#[test]
fn macro_fragments_mean_what_they_would_written_out() {
    macro_rules! define {
        ($(#[$meta:meta])* $vis:vis $name:ident, $life:lifetime, $param:ty, $bound:path,
         $literal:literal, $text:expr, $block:block, $value:expr) => {
            $(#[$meta])*
            $vis enum $name<$life, T: $life, U: $bound + $crate::Marker, const N: usize = $block>
            where
                $param: $life,
            {
                #[doc = $text]
                Doc { value: &$life $param },
                #[morvane($literal)]
                Attribute { value: U },
            }

            #[derive(Display)]
            enum Discriminant {
                /// first
                First = $value,
                /// second
                Second,
            }
        };
    }
    define! {
        /// outer
        #[derive(Display)]
        #[prefix_enum_doc_attributes]
        Generated, 'a, T, std::fmt::Debug, "literal", "text", { 1 }, (1 < 2) as isize
    }

    macro_rules! derive_on {
        ($item:item) => {
            #[derive(Display)]
            $item
        };
    }
    derive_on! {
        /// is {value}
        pub struct Item<T> { value: T }
    }

    check(Generated::Doc::<u8, u8> { value: &1 }, "outer: text");
    check(Generated::Attribute::<u8, u8> { value: 1 }, "outer: literal");
    check(Discriminant::Second, "second");
    check(Item { value: 1 }, "is 1");
}
