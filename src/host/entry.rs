//! The Rust half of the boundary. `entry.hpp` declares the same records and functions for C++, and
//! says what each field means.

use std::ffi::c_void;
use std::mem::size_of;
use std::{slice, str};

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Ident,
    Punct,
    Literal,
    #[allow(dead_code)] // Only C++ makes these.
    String,
    Parens,
    Braces,
    Brackets,
    Invisible,
}

#[repr(C)]
pub struct Record {
    pub span: usize,
    pub size: usize,
    pub kind: Kind,
    pub punct: u8,
    pub joint: bool,
    pub from_input: bool,
}

#[repr(C)]
struct Records {
    records: *const Record,
    count: usize,
    text: *const u8,
    text_size: usize,
}

#[repr(C)]
pub struct Reply {
    output: Records,
    storage: *mut c_void,
    failed: bool,
}

const _: () = assert!(size_of::<Record>() == size_of::<[usize; 3]>());
const _: () = assert!(size_of::<Records>() == size_of::<[usize; 4]>());
const _: () = assert!(size_of::<Reply>() == size_of::<[usize; 6]>());

extern "C" {
    fn morvane_derive(input: Records) -> Reply;
    fn morvane_release(storage: *mut c_void);
}

impl Reply {
    /// Runs the derive.
    ///
    /// # Safety
    ///
    /// The sizes must be true: groups nest within `records`, and the texts lie within `text`.
    pub unsafe fn to(records: &[Record], text: &str) -> Reply {
        morvane_derive(Records {
            records: records.as_ptr(),
            count: records.len(),
            text: text.as_ptr(),
            text_size: text.len(),
        })
    }

    /// The output's records and their text, or the message of a failed expansion.
    pub fn output(&self) -> Result<(&[Record], &str), &str> {
        // SAFETY: the text pointer is never null, and what it points to lives until `drop`.
        let text = unsafe { slice::from_raw_parts(self.output.text, self.output.text_size) };
        let text = str::from_utf8(text).expect("morvane makes only UTF-8");
        if self.failed {
            return Err(text);
        }
        // SAFETY: a reply that did not fail has at least one record, and they live until `drop`.
        let records = unsafe { slice::from_raw_parts(self.output.records, self.output.count) };
        Ok((records, text))
    }
}

impl Drop for Reply {
    fn drop(&mut self) {
        // SAFETY: the storage came from `morvane_derive`, and no borrow of it outlives `self`.
        unsafe { morvane_release(self.storage) }
    }
}
