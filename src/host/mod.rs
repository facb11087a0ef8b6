//! Converts the compiler's tokens to flat records and back.
//!
//! Cargo builds every macro without optimisation, where each adaptor and closure is a real call.
//! That is why the loops here are plain.

mod entry;

use entry::{Kind, Record, Reply};
use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;

/// Runs the C++ derive on an item, and returns its tokens or the message of a failed expansion.
pub fn derive(item: TokenStream) -> Result<TokenStream, String> {
    let input = Input::flatten(item);
    // SAFETY: `flatten` takes every size from what it has just appended.
    let reply = unsafe { Reply::to(&input.records, &input.text) };
    let (records, text) = reply.output()?;
    let mut output =
        Output { input: &input.trees, sites: [Span::call_site(), Span::mixed_site()], text };
    Ok(output.rebuild(records))
}

/// Spans 0 and 1 are the call site and the mixed site; the input's follow in their order.
const FIRST_INPUT_SPAN: usize = 2;

#[derive(Default)]
struct Input {
    /// The compiler's own token for each record.
    trees: Vec<TokenTree>,
    records: Vec<Record>,
    text: String,
}

impl Input {
    /// Keeps its own stack, so that no depth of nesting can exhaust the compiler's.
    fn flatten(item: TokenStream) -> Input {
        let mut input = Input::default();
        let mut open_groups = Vec::new();
        let mut level = item.into_iter();
        loop {
            if let Some(tree) = level.next() {
                if let TokenTree::Group(group) = &tree {
                    open_groups.push((input.records.len(), level));
                    level = group.stream().into_iter();
                }
                input.push(tree);
            } else if let Some((group, outer_level)) = open_groups.pop() {
                input.records[group].size = input.records.len() - group - 1;
                level = outer_level;
            } else {
                return input;
            }
        }
    }

    fn push(&mut self, tree: TokenTree) {
        let mut record = Record {
            span: FIRST_INPUT_SPAN + self.records.len(),
            size: 0,
            kind: Kind::Punct,
            punct: 0,
            joint: false,
            from_input: true,
        };
        match &tree {
            TokenTree::Punct(punct) => {
                record.punct = punct.as_char() as u8;
                record.joint = matches!(punct.spacing(), Spacing::Joint);
            }
            TokenTree::Ident(ident) => {
                record.kind = Kind::Ident;
                record.size = self.push_text(ident);
            }
            TokenTree::Literal(literal) => {
                record.kind = Kind::Literal;
                record.size = self.push_text(literal);
            }
            TokenTree::Group(group) => {
                record.kind = match group.delimiter() {
                    Delimiter::Parenthesis => Kind::Parens,
                    Delimiter::Brace => Kind::Braces,
                    Delimiter::Bracket => Kind::Brackets,
                    Delimiter::None => Kind::Invisible,
                }
            }
        }
        self.records.push(record);
        self.trees.push(tree);
    }

    fn push_text(&mut self, token: &dyn std::fmt::Display) -> usize {
        let start = self.text.len();
        write!(self.text, "{}", token).expect("a string takes any text");
        self.text.len() - start
    }
}

struct Output<'a> {
    input: &'a [TokenTree],
    sites: [Span; FIRST_INPUT_SPAN],
    /// The texts of the records that are still to be rebuilt.
    text: &'a str,
}

impl<'a> Output<'a> {
    /// Recurses only into groups that C++ made: those of the input go back whole.
    fn rebuild(&mut self, mut records: &[Record]) -> TokenStream {
        let mut trees = Vec::with_capacity(records.len());
        while let [record, rest @ ..] = records {
            records = rest;
            if record.from_input {
                trees.push(self.input[record.span - FIRST_INPUT_SPAN].clone());
                continue;
            }
            let span = self.span(record.span);
            let mut tree = match record.kind {
                Kind::Ident => TokenTree::Ident(Ident::new(self.take_text(record), span)),
                Kind::Punct => {
                    let spacing = if record.joint { Spacing::Joint } else { Spacing::Alone };
                    TokenTree::Punct(Punct::new(record.punct as char, spacing))
                }
                Kind::String => TokenTree::Literal(Literal::string(self.take_text(record))),
                Kind::Parens => self.group(Delimiter::Parenthesis, record, &mut records),
                Kind::Braces => self.group(Delimiter::Brace, record, &mut records),
                Kind::Brackets => self.group(Delimiter::Bracket, record, &mut records),
                Kind::Literal | Kind::Invisible => unreachable!("only the input has these"),
            };
            tree.set_span(span);
            trees.push(tree);
        }
        TokenStream::from_iter(trees)
    }

    fn group(&mut self, delimiter: Delimiter, group: &Record, rest: &mut &[Record]) -> TokenTree {
        let content;
        (content, *rest) = rest.split_at(group.size);
        TokenTree::Group(Group::new(delimiter, self.rebuild(content)))
    }

    fn take_text(&mut self, record: &Record) -> &'a str {
        let text;
        (text, self.text) = self.text.split_at(record.size);
        text
    }

    fn span(&self, index: usize) -> Span {
        if index < FIRST_INPUT_SPAN {
            self.sites[index]
        } else {
            self.input[index - FIRST_INPUT_SPAN].span()
        }
    }
}
