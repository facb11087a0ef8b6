//! Scratch crates, built by the cargo and the rustc that built the running program.

#![allow(dead_code)] // Each program uses a part of this.

use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};

pub const MORVANE: &str = env!("CARGO_MANIFEST_DIR");

/// A new, empty folder, with a space in its path.
pub fn scratch(name: &str) -> PathBuf {
    let dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join("scratch space").join(name);
    let _ = fs::remove_dir_all(&dir);
    fs::create_dir_all(&dir).unwrap();
    dir
}

pub fn cargo(subcommand: &str, package: impl AsRef<Path>, target_dir: &Path) -> Command {
    let mut cargo = Command::new(env!("CARGO"));
    cargo.arg(subcommand).current_dir(package).env("CARGO_TARGET_DIR", target_dir);
    cargo.env("CARGO_TERM_COLOR", "never");
    cargo
}

/// Runs a command that must succeed.
pub fn run(command: &mut Command) -> Output {
    let output = command.output().unwrap_or_else(|error| panic!("{command:?}: {error}"));
    assert!(output.status.success(), "{command:?} failed:\n{}", text(&output.stderr));
    output
}

pub fn text(bytes: &[u8]) -> &str {
    std::str::from_utf8(bytes).unwrap()
}

/// A library crate in a scratch folder.
pub struct Crate {
    pub dir: PathBuf,
}

impl Crate {
    /// A crate that depends on this checkout by path.
    pub fn user(name: &str, edition: &str) -> Crate {
        Crate::new(name, edition, &format!("[dependencies]\nmorvane.path = {MORVANE:?}"))
    }

    pub fn new(name: &str, edition: &str, more_manifest: &str) -> Crate {
        let dir = scratch(name);
        let manifest = format!(
            "[package]\nname = {name:?}\nversion = \"0.0.0\"\nedition = {edition:?}\n\
             [workspace]\n[lib]\npath = \"lib.rs\"\n{more_manifest}"
        );
        fs::write(dir.join("Cargo.toml"), manifest).unwrap();
        Crate { dir }
    }

    pub fn write(&self, source: &str) -> &Crate {
        fs::write(self.dir.join("lib.rs"), source).unwrap();
        self
    }

    /// These crates share one target folder, and so one build of the macro.
    pub fn cargo(&self, subcommand: &str) -> Command {
        cargo(subcommand, &self.dir, &self.dir.with_file_name("target"))
    }
}
