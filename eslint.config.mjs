// The page's modules, its worker and service worker, and the tests and bench
// that drive it: ESLint's recommended rules, no unused name, and, where
// TypeScript checks the types (the page's own code), no promise left to fail
// unseen, none handed where a function's result is ignored, none awaited
// that is not one.
import js from "@eslint/js";
import globals from "globals";
import tseslint from "typescript-eslint";

const typed = ["web/site/**/*.js"];

export default [
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      "no-unused-vars": ["error", { args: "all", argsIgnorePattern: "^_", varsIgnorePattern: "^_", caughtErrors: "none" }],
      "no-async-promise-executor": "error",
      "prefer-promise-reject-errors": "error",
      "no-throw-literal": "error",
      eqeqeq: "error",
    },
  },
  {
    files: typed,
    languageOptions: {
      parser: tseslint.parser,
      parserOptions: {
        project: ["web/tsconfig.page.json", "web/tsconfig.worker.json", "web/tsconfig.service_worker.json"],
        tsconfigRootDir: import.meta.dirname,
      },
    },
    plugins: { "@typescript-eslint": tseslint.plugin },
    rules: {
      // TypeScript finds names nobody declared, those the site's build defines too.
      "no-undef": "off",
      "@typescript-eslint/no-floating-promises": "error",
      "@typescript-eslint/no-misused-promises": "error",
      "@typescript-eslint/await-thenable": "error",
      "@typescript-eslint/no-explicit-any": "error",
    },
  },
  { files: ["web/site/page/**", "web/site/*.js"], languageOptions: { globals: globals.browser } },
  { files: ["web/site/worker.js"], languageOptions: { globals: globals.worker } },
  { files: ["web/site/sw.js"], languageOptions: { globals: globals.serviceworker } },
  { files: ["tests/web/**", "bench/**"], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
  { ignores: ["node_modules/**", "build*/**"] },
];
